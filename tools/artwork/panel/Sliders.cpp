/*
 * Models the release lever, a switch knob and the touch strip as Reliefs in the panel's
 * coordinates. Each picture function opens a Relief over its Order's box and lays shapes on it
 * from back to front, since a later shape replaces the height and material of what it covers. The
 * Order's index selects the lever position or the light of the strip.
 */
#include "Sliders.h"

namespace tvl::artwork
{
namespace
{
/** Round about a horizontal axis. */
Profile barrel (const Box& box, double edgeHeight, double rise)
{
    return [=] (Point p, double depth)
    {
        // Runs from -1 at the top edge to 1 at the bottom, so the height peaks on the centre line:
        // barrel (drum, -7, 7) climbs from -7 to 0, plus up to 0.8 from the ramp.
        const auto offAxis = 2 * (p.y - box.centre().y) / box.height();
        return edgeHeight + rise * (1 - offAxis * offAxis) + 0.8 * smoothRamp (-1.5, 1.5, depth);
    };
}

/** The shares of the pad colour in which a cell of the strip glows. */
struct CellLight
{
    double bar, flood;
};

void addStripCell (Relief& relief, const Box& cell, Colour lamp, CellLight light)
{
    const auto surface = [=] (Point p, double depth)
    {
        // 1 at the bottom of the cell and about a third 13 pixels higher. The bell below adds a
        // bright line just inside the outline, and a flood of 0 puts out both.
        const auto fromBar = std::exp ((p.y - cell.bottom) / 13);
        return Material { .colour = rgb (0x25272c) * (1.25 - 0.7 * ramp (cell.top, cell.bottom, p.y))
                                    * (0.55 + 0.45 * ramp (0, 0.2, light.bar)),
                          .gloss = 0.16f,
                          .glow = lamp * (light.flood * (0.35 + fromBar + 7 * bell (depth - 0.7, 0.9))) };
    };

    relief.mould (roundedBox (cell, 3.5), roundedEdge (0, 1.2, 2.5), surface);
    relief.mould (pill (Box::around ({ cell.centre().x, cell.bottom - 6 }, 20, 2)), flat (1.2),
                  lit (matte (rgb (0x15161a)), lamp * light.bar, 1));
}

/** The widget draws this two pixels to the left of each cell. */
void addStripReflection (Relief& relief)
{
    const Box band { relief.area.left + 4, relief.area.top + 2, relief.area.right, relief.area.top + 14 };

    relief.mould (roundedBox (band, 2), flat (0),
                  [=] (Point p, double) {
                      // The rest of the picture stays transparent, and this haze fades from 6% to
                      // nothing down the band.
                      return Material { .colour = white,
                                        .opacity = static_cast<float> (0.06 * ramp (band.bottom, band.top, p.y)) };
                  });
}
} // namespace

double leverHandleY (std::size_t position)
{
    return boxOf (Control::releaseLever).top + 11 + 13 * static_cast<double> (position);
}

Relief releaseLever (const Order& order)
{
    Relief relief (order.box());
    // The index wraps, so 5 gives position 1 again.
    const Point handleCentre { relief.area.centre().x, leverHandleY (order.index % numLeverPositions) };
    const Point pivot { handleCentre.x, relief.area.top + 31 };
    const auto drum = Box::around (pivot, 26, 56);
    // The handle lies above the pivot in positions 0 and 1 and below it in 2 and 3; joined() spans
    // either way.
    const auto stem = Box::around (pivot, 10, 10).joined (Box::around (handleCentre, 10, 10));
    const auto handle = Box::around (handleCentre, 50, 19);
    const auto grip = handle.grown (-7, 0);

    relief.mould (roundedBox (drum.grown (2.5), 6.5), chamfer (0.4, -0.4, 1.4), polished (palette::steel * 0.35));
    relief.mould (roundedBox (drum.grown (1), 5), flat (-4), matte (palette::gap));
    relief.mould (roundedBox (drum, 4), barrel (drum, -7, 7), grained (polished (rgb (0x303237)), 0.35, { 30, 0.8 }));
    relief.mould (pill (stem), roundedEdge (1, 4, 5), polished (palette::steel));
    relief.mould (roundedBox (handle, 4), barrel (handle, 5, 4),
                  grained (polished (palette::steel * 0.8), 0.12, { 0.6, 25 }));
    // Taking the handle's box for these barrels too keeps the grip on the same curve, with a dark
    // seam 0.8 wide at each end.
    relief.mould (roundedBox (grip.grown (0.8, 0), 0), barrel (handle, 5, 4), matte (palette::gap));
    relief.mould (roundedBox (grip, 0.5), barrel (handle, 5, 4),
                  grained (polished (palette::red * 0.55), 0.12, { 25, 0.6 }));
    relief.print (Stencil (relief.area).line ({ handleCentre - Point { 13, 0 }, handleCentre + Point { 13, 0 } }, 2),
                  { palette::lightInk });
    return relief;
}

Relief switchKnob (const Order& order)
{
    Relief relief (order.box());
    const auto knob = relief.area.grown (-2);
    const auto edge = chamfer (1.5, 2.4, 1.8);

    const auto ribbed = [=] (Point p, double depth)
    {
        // The cosine has a crest every 4 pixels from the middle; the two ramps fade it out towards
        // the chamfer and beyond 8 pixels to either side.
        const auto x = p.x - knob.centre().x;
        return edge (p, depth)
               + 0.32 * std::cos (toRadians (90 * x)) * smoothRamp (2, 3.5, depth) * smoothRamp (10, 8, std::abs (x));
    };

    relief.mould (roundedBox (knob, 3), ribbed, underLamp (polished (palette::steel), knob, 0.3));
    relief.print (
        Stencil (relief.area).line ({ { knob.centre().x, knob.top + 2 }, { knob.centre().x, knob.bottom - 2 } }, 2),
        { palette::darkInk });
    return relief;
}

Relief touchStrip (const Order& order)
{
    constexpr CellLight ready { 0.4, 0.002 }, dimmed { 0.03, 0 }, selected { 1.1, 0.05 }, touched { 1.8, 0.15 };
    constexpr std::array lights { ready, dimmed, ready, dimmed, selected, touched };

    Relief relief (order.box());

    // Index 0 to 5 picks a light and 6 the reflection; a higher one would read past the array.
    if (order.index == lights.size())
    {
        addStripReflection (relief);
        return relief;
    }

    for (auto left = relief.area.left; left < relief.area.right; left += kzonePadSize.width + 2)
        addStripCell (relief, { left, relief.area.top, left + kzonePadSize.width, relief.area.bottom },
                      order.theme.padLight, lights[order.index]);

    return relief;
}
} // namespace tvl::artwork
