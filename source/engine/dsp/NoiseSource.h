#pragma once

#include <cstdint>

namespace tvl
{
/** White noise from two words that stir each other. The same seeds always give the same noise. */
struct NoiseSource
{
    std::uint32_t x = 0;
    std::uint32_t y = 0;

    /** The next value, between -1 and 1. */
    float next()
    {
        const auto value = static_cast<std::int32_t> (y);
        x ^= y;
        y += x;
        return static_cast<float> (value) * 0x1p-31f;
    }
};
} // namespace tvl
