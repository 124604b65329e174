#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tvl::host
{
struct Size
{
    bool operator== (const Size&) const = default;

    int width, height;
};

struct Picture
{
    Size size;
    std::vector<std::uint32_t> pixels; ///< 0xRRGGBB, row by row from the top. The highest byte means nothing.
};

void writePng (const std::filesystem::path&, const Picture&);
} // namespace tvl::host
