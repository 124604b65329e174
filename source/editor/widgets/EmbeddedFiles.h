#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tvl
{
/** The bytes of a file that the build carried in from resources/, such as "black/VST_1000.png"; empty if none. */
std::span<const std::byte> embeddedFile (std::string_view path);
} // namespace tvl
