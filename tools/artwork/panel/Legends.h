#pragma once

#include "Theme.h"

namespace tvl::artwork
{
/** Prints the unit's names and scales. Throws std::logic_error if any of it runs into the box of a live label. */
void printLegends (Relief& panel, const Theme& theme);
} // namespace tvl::artwork
