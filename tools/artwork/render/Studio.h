#pragma once

#include "Relief.h"

#include <filesystem>

namespace tvl::artwork
{
/** Lights a model with the one lamp that all pictures share, above and to the left, and saves it as a PNG file.
    Throws std::runtime_error if the file cannot be written. */
void photograph (const Relief& relief, const std::filesystem::path& file);
} // namespace tvl::artwork
