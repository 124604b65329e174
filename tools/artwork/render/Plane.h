#pragma once

#include "Geometry.h"

#include <vector>

namespace tvl::artwork
{
/** One value for each sample of a picture. Reading outside it gives the nearest sample. */
template <typename Value>
class Plane
{
public:
    Plane (int columns, int rows) : width (columns), height (rows), values (static_cast<std::size_t> (columns * rows))
    {
    }

    Value& at (int x, int y) { return values[indexOf (x, y)]; }
    const Value& at (int x, int y) const { return values[indexOf (x, y)]; }

    /** A plane of the same size that holds valueAt (x, y). */
    template <typename Function>
    auto map (Function valueAt) const
    {
        Plane<decltype (valueAt (0, 0))> result (width, height);

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                result.at (x, y) = valueAt (x, y);

        return result;
    }

    /** Three box blurs in a row, which come close to a Gaussian one. */
    Plane blurred (double radiusPixels) const
    {
        const auto radius = static_cast<int> (std::lround (radiusPixels * samplesPerPixel));
        auto result = *this;

        for (int pass = 0; pass < 3; ++pass)
            result = result.smearedAndTransposed (radius).smearedAndTransposed (radius);

        return result;
    }

    int width, height;

private:
    std::size_t indexOf (int x, int y) const
    {
        return static_cast<std::size_t> (std::clamp (y, 0, height - 1) * width + std::clamp (x, 0, width - 1));
    }

    Plane smearedAndTransposed (int radius) const
    {
        Plane result (height, width);

        for (int y = 0; y < height; ++y)
        {
            Value sum {};

            for (int x = -radius; x <= radius; ++x)
                sum = sum + at (x, y);

            for (int x = 0; x < width; ++x)
            {
                result.at (y, x) = sum * (1.0 / (2 * radius + 1));
                sum = sum + (at (x + radius + 1, y) - at (x - radius, y));
            }
        }

        return result;
    }

    std::vector<Value> values;
};
} // namespace tvl::artwork
