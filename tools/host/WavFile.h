#pragma once

#include "Audio.h"

#include <filesystem>

namespace tvl::host
{
/** Reads a mono or stereo file of 8- to 32-bit integers or 32-bit floats. Throws a Failure for anything else. */
Audio readWav (const std::filesystem::path&);

/** Writes 32-bit floats, so that the file holds exactly what the plug-in gave. */
void writeWav (const std::filesystem::path&, const Audio&);
} // namespace tvl::host
