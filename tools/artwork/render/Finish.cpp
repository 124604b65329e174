/*
 * Builds finishes as functions that can be wrapped in one another. uniform supplies a base
 * material, toned scales its colour by a gain that depends on the point, and lit and translucent
 * overwrite its glow or opacity. Each wrapper copies the finish it is given, so callers may pass
 * temporaries.
 */
#include "Finish.h"

namespace tvl::artwork
{
namespace
{
/** Between -1 and 1, and the same for a cell on every run. */
double cellNoise (double column, double row)
{
    // Unsigned arithmetic lets negative cells and overflow wrap in a defined way. The last step
    // maps the 32 bits onto -1 to just under 1; cell (0, 0) hashes to 0 and gives -1.
    auto bits = static_cast<std::uint32_t> (std::lround (column)) * 0x9e3779b1u
                ^ static_cast<std::uint32_t> (std::lround (row)) * 0x85ebca77u;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    bits = (bits ^ (bits >> 12)) * 0x297a2d39u;
    return (bits ^ (bits >> 15)) / 2147483648.0 - 1;
}

// Blends the nearest cells, first along two rows and then between them, so the result stays within
// -1 and 1.
double smoothNoise (double x, double y)
{
    const auto alongRow = [x] (double row)
    {
        // Each row starts somewhere else, or long cells would line up in columns.
        const auto shifted = x + cellNoise (-1, row);
        const auto column = std::floor (shifted);
        return std::lerp (cellNoise (column, row), cellNoise (column + 1, row), smoothRamp (0, 1, shifted - column));
    };

    const auto row = std::floor (y);
    return std::lerp (alongRow (row), alongRow (row + 1), smoothRamp (0, 1, y - row));
}

Finish uniform (const Material& material)
{
    return [=] (Point, double) { return material; };
}

template <typename Function>
Finish toned (const Finish& finish, Function gainAt)
{
    return [=] (Point p, double depth)
    {
        auto material = finish (p, depth);
        // Glow is left as it is, so grain and shading do not dim a surface's own light.
        material.colour = material.colour * gainAt (p);
        return material;
    };
}
} // namespace

Finish matte (Colour colour)
{
    return uniform ({ .colour = colour, .gloss = 0.03f });
}

Finish plastic (Colour colour)
{
    return uniform ({ .colour = colour, .gloss = 0.3f });
}

Finish polished (Colour colour)
{
    return uniform ({ .colour = colour, .metal = 1, .gloss = 0.25f });
}

Finish spun (Colour colour, Point centre)
{
    return toned (polished (colour),
                  [centre] (Point p)
                  {
                      constexpr double lampDegrees = -35;
                      // The remainder by 180 makes both spokes equal: 145 degrees gives 0, as -35
                      // does. The gain is 1.61 there and 0.71 at right angles, before the rings.
                      const auto offSpoke = std::remainder (dialDegrees (p - centre) - lampDegrees, 180.0);
                      const auto rings = 1 + 0.13 * smoothNoise (0, length (p - centre) * 1.7);
                      return rings * (0.36 + 1.25 * bell (offSpoke, 24) + 0.35 * bell (std::abs (offSpoke) - 90, 18));
                  });
}

Finish smokedGlass (const Box& pane)
{
    return [=] (Point p, double)
    {
        // 0 on a slanted line that crosses the pane's middle height at 42% of its width; the
        // brighter side is to the left.
        const auto pastEdge = (p.x - pane.left) + 0.7 * (p.y - pane.centre().y) - 0.42 * pane.width();
        const auto reflection = smoothRamp (2, -2, pastEdge) * 0.45 + 0.55 * ramp (pane.bottom, pane.top, p.y);
        return Material { .colour = mix (rgb (0x08090b), rgb (0x1b1e24), reflection * reflection), .gloss = 0.1f };
    };
}

Finish grained (const Finish& finish, double strength, Point cellSize)
{
    return toned (finish, [=] (Point p) { return 1 + strength * smoothNoise (p.x / cellSize.x, p.y / cellSize.y); });
}

Finish underLamp (const Finish& finish, const Box& area, double strength)
{
    return toned (finish,
                  [=] (Point p)
                  {
                      const auto across = ramp (area.left, area.right, p.x);
                      const auto down = ramp (area.top, area.bottom, p.y);
                      const auto streaks =
                          bell (across + 0.16 * down - 0.27, 0.2) + 0.6 * bell (across + 0.16 * down - 0.8, 0.12);
                      // exp keeps the gain above 0. With a strength of 0.5 it is about 1.65 at the
                      // top of the main streak and 0.64 at the bottom, away from the streaks.
                      return std::exp (strength * (streaks - 0.9 * down));
                  });
}

Finish lit (const Finish& finish, Colour light, double coreDepth)
{
    const auto hot = white * (0.3 * std::max ({ light.red, light.green, light.blue }));

    return [=] (Point p, double depth)
    {
        auto material = finish (p, depth);
        // Reaches 1 at coreDepth, where the glow is 1.05 of the light plus some white. A black
        // light gives no glow at all.
        const auto core = smoothRamp (0, coreDepth, depth);
        material.glow = light * (0.55 + 0.5 * core) + hot * (0.5 * core * core);
        return material;
    };
}

Finish translucent (const Finish& finish, float opacity)
{
    return [=] (Point p, double depth)
    {
        auto material = finish (p, depth);
        material.opacity = opacity;
        return material;
    };
}
} // namespace tvl::artwork
