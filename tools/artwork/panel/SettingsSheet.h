#pragma once

#include "Theme.h"

namespace tvl::artwork
{
Relief settingsSheet (const Order& order);

struct NamedRelief
{
    std::string_view fileName;
    Relief relief;
};

/** The small parts of the settings window and its menus, which are the same in every body colour. */
std::vector<NamedRelief> commonParts();
} // namespace tvl::artwork
