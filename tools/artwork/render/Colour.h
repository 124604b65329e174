#pragma once

#include <cmath>
#include <cstdint>

namespace tvl::artwork
{
/** Linear light, so that colours add and scale as light does. It may exceed 1. */
struct Colour
{
    float red = 0, green = 0, blue = 0;
};

inline constexpr double displayGamma = 2.2;
inline constexpr Colour white { 1, 1, 1 };

constexpr Colour operator+ (Colour a, Colour b)
{
    return { a.red + b.red, a.green + b.green, a.blue + b.blue };
}
constexpr Colour operator- (Colour a, Colour b)
{
    return { a.red - b.red, a.green - b.green, a.blue - b.blue };
}

constexpr Colour operator* (Colour colour, double gain)
{
    const auto factor = static_cast<float> (gain);
    return { colour.red * factor, colour.green * factor, colour.blue * factor };
}

template <typename Value>
constexpr Value mix (Value from, Value to, double amount)
{
    return static_cast<Value> (from + (to - from) * amount);
}

/** From the 0xRRGGBB that a display would show. */
inline Colour rgb (std::uint32_t hex)
{
    const auto channel = [hex] (int shift)
    { return static_cast<float> (std::pow (((hex >> shift) & 0xff) / 255.0, displayGamma)); };

    return { channel (16), channel (8), channel (0) };
}
} // namespace tvl::artwork
