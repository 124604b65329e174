#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tvl::host
{
/** Both take the bytes as they are, and throw a Failure that names the file. */
std::string readWholeFile (const std::filesystem::path&);
void writeWholeFile (const std::filesystem::path&, std::string_view bytes);
} // namespace tvl::host
