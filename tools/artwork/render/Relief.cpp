/*
 * Builds up a picture as a grid of heights and materials. mould and print both walk the samples
 * under a shape or stencil through forEachSample and merge the new material with cover; only mould
 * changes the height.
 */
#include "Relief.h"

namespace tvl::artwork
{
namespace
{
void cover (Material& below, const Material& above, double coverage)
{
    const auto opacity = mix (below.opacity, above.opacity, coverage);
    // Weighted by opacity, so an edge over an empty spot keeps its full colour: half coverage by
    // an opaque material there gives opacity 0.5 and share 1. The test avoids dividing 0 by 0.
    const auto share = opacity > 0 ? coverage * above.opacity / opacity : 0.0;

    below = { mix (below.colour, above.colour, share), mix (below.metal, above.metal, share),
              mix (below.gloss, above.gloss, share), mix (below.glow, above.glow, share), opacity };
}
} // namespace

Relief::Relief (const Box& areaToCover)
    : area (areaToCover),
      haloLimit (roundedBox (area, 2)),
      heights (toSamples (area.width()), toSamples (area.height())),
      materials (heights.map ([] (int, int) { return Material { .opacity = 0 }; }))
{
}

Point Relief::pointAt (int x, int y) const
{
    return area.topLeft() + Point { x + 0.5, y + 0.5 } * (1.0 / samplesPerPixel);
}

template <typename Function>
void Relief::forEachSample (const Box& box, Function visit)
{
    // Clipped to the grid, as shapes may reach past the picture.
    const auto endX = std::min (toSamples (box.right - area.left), heights.width);
    const auto endY = std::min (toSamples (box.bottom - area.top), heights.height);

    for (auto y = std::max (toSamples (box.top - area.top), 0); y < endY; ++y)
        for (auto x = std::max (toSamples (box.left - area.left), 0); x < endX; ++x)
            visit (pointAt (x, y), heights.at (x, y), materials.at (x, y));
}

void Relief::mould (const Shape& shape, const Profile& profile, const Finish& finish)
{
    // Coverage starts half a sample outside the outline, so the bounds alone would cut off the
    // soft edge.
    forEachSample (shape.bounds.grown (1),
                   [&] (Point point, double& height, Material& material)
                   {
                       const auto depth = shape.depthAt (point);

                       if (const auto coverage = ramp (-0.5, 0.5, depth * samplesPerPixel); coverage > 0)
                       {
                           // Replaces the height below and does not add to it, so a lower shape
                           // cuts into a higher one.
                           height = mix (height, profile (point, depth), coverage);
                           cover (material, finish (point, depth), coverage);
                       }
                   });
}

void Relief::print (const Stencil& stencil, const Ink& ink)
{
    forEachSample (stencil.area,
                   [&] (Point point, double&, Material& material)
                   {
                       if (const auto coverage = stencil.coverageAt (point); coverage > 0)
                           cover (material, { .colour = ink.colour, .glow = ink.glow }, coverage);
                   });
}
} // namespace tvl::artwork
