/*
 * Draws the lamps and readouts of the panel, each as a Relief of the size that its Order asks for.
 * Where a display has several states, order.index picks the one to draw, and it is used directly
 * as a table index or a lamp count, so it has to stay in range. Positions are panel coordinates,
 * which lets the printed legends share meterSegmentCentre and leverHandleY and stay in line with
 * the lamps.
 */
#include "Displays.h"

#include "Sliders.h"

#include <array>

namespace tvl::artwork
{
namespace
{
const Colour digitLight = rgb (0xb8e8ff) * 1.15;

// A dark lens keeps a faint tint of its own light. The lit one glows on top of that same plastic,
// so the two states differ in nothing but the light.
Finish lens (Colour light, bool isLit, double coreDepth)
{
    const auto unlit = plastic (light * 0.016 + white * 0.007);
    return isLit ? lit (unlit, light, coreDepth) : unlit;
}

/** The segments run clockwise from the top, a to f, and g is the middle one. */
void drawSegments (Stencil& stencil, std::string_view segments)
{
    constexpr double halfWidth = 6, halfHeight = 11, halfThickness = 1.5, gap = 0.45, slant = 0.07;
    constexpr Point topLeft { -halfWidth, -halfHeight }, topRight { halfWidth, -halfHeight };
    constexpr Point left { -halfWidth, 0 }, right { halfWidth, 0 };
    constexpr Point bottomLeft { -halfWidth, halfHeight }, bottomRight { halfWidth, halfHeight };
    // The order is that of the letters, since 'a' is subtracted to find the entry. A string may
    // hold no other characters than a to g.
    constexpr auto ends = std::to_array<std::pair<Point, Point>> ({ { topLeft, topRight },
                                                                    { topRight, right },
                                                                    { right, bottomRight },
                                                                    { bottomLeft, bottomRight },
                                                                    { left, bottomLeft },
                                                                    { topLeft, left },
                                                                    { left, right } });

    for (const auto segment : segments)
    {
        const auto [from, to] = ends[segment - 'a'];
        const auto along = (to - from) * (1 / length (to - from));
        const auto across = Point { along.y, -along.x } * halfThickness;
        const auto first = from + along * (gap + halfThickness), last = to - along * (gap + halfThickness);
        // A flat hexagon with a point at either end. The top segment runs from x = -6 to 6, so its
        // left tip is at -5.55 and its shoulders are at -4.05, 1.5 above and below the middle
        // line. The gap keeps neighbouring tips apart.
        std::vector corners { from + along * gap, first + across, last + across,
                              to - along * gap,   last - across,  first - across };

        // Leans the figure to the right: a point at the top, y = -11, moves 0.77 to the right and
        // one at the bottom as much to the left.
        for (auto& corner : corners)
            corner = stencil.area.centre() + Point { corner.x - slant * corner.y, corner.y - 0.5 };

        stencil.polygon (corners);
    }
}
} // namespace

Point meterSegmentCentre (Control meter, int segment)
{
    // A whole number, so the assertion fails to compile if the meter's width cannot be divided by
    // the number of segments.
    constexpr int pitch = levelMeterArea.width / numMeterSegments;
    static_assert (pitch * numMeterSegments == levelMeterArea.width, "the segments fill the meter");
    return { boxOf (meter).left + pitch * (segment + 0.5), centreOf (meter).y };
}

Relief levelMeter (const Order& order)
{
    // Segments 0 to 6 are green, 7 and 8 amber, 9 and 10 red. A picture shows the whole meter
    // either lit or dark, never a level in between.
    constexpr int firstWarning = 7, firstOverload = 9;
    Relief relief (order.box());

    for (int segment = 0; segment < numMeterSegments; ++segment)
    {
        const auto light = segment < firstWarning    ? palette::green
                           : segment < firstOverload ? palette::amber
                                                     : palette::red;
        const auto window = Box::around (meterSegmentCentre (order.row.control, segment), 14, 8);
        relief.mould (roundedBox (window, 1.2), roundedEdge (0, 0.3, 1.2), lens (light, order.index == 1, 4));
    }

    return relief;
}

Relief tempoDigit (const Order& order)
{
    // Entry 0 is the empty cell, where the whole figure is printed in a dim ink without glow. The
    // digits follow, shifted by one, so a 4 is index 5, "bcfg", and index 11 is a dash.
    constexpr std::array<std::string_view, 12> segmentsOf { "abcdefg", "abcdef", "bc",  "abdeg",   "abcdg",  "bcfg",
                                                            "acdfg",   "acdefg", "abc", "abcdefg", "abcdfg", "g" };
    const auto isEmptyCell = order.index == 0;

    Relief relief (order.box());
    relief.bloom = 0.3;
    Stencil segments (relief.area);
    drawSegments (segments, segmentsOf[order.index]);
    relief.print (segments, isEmptyCell ? Ink { rgb (0x22272e) } : Ink { .glow = digitLight });
    return relief;
}

Relief nudgePercent (const Order& order)
{
    // The display's pane ends halfway across this picture.
    Relief relief (order.box());
    relief.bloom = 0.3;
    const Point position { relief.area.left + 1, relief.area.centre().y };
    relief.print (Stencil (relief.area).text ("%", position, { .capHeight = 8, .anchor = 0 }), { .glow = digitLight });
    return relief;
}

// Index 0 has a black light, which leaves the bare plastic. Indices 1 and 2 are rose and cyan at
// 1.7, and 3 and 4 the same two colours at 1.2.
Relief sceneRing (const Order& order)
{
    // The ring is mostly seen in its two glow pictures, so they too must look switched on.
    const std::array lights { Colour {}, palette::rose * 1.7, palette::cyan * 1.7, palette::rose * 1.2,
                              palette::cyan * 1.2 };

    Relief relief (order.box());
    const auto ring = arcBand (relief.area.centre(), 57, 6, 138);
    relief.haloLimit = pill (relief.area);
    relief.bloom = 1.8;
    relief.mould (ring.grown (1.2), flat (-1), matte (palette::gap));
    relief.mould (ring, roundedEdge (-1, 0.4, 3.5), lit (plastic (rgb (0x34373d)), lights[order.index], 3.5));
    return relief;
}

Relief sceneCaption (const Order& order)
{
    Relief relief (order.box());
    const Point middle { relief.area.centre().x, relief.area.bottom - 6.5 };
    Stencil rules (relief.area);

    // The sign mirrors one rule into two. Each ends in a short stroke upwards, as y grows
    // downwards.
    for (const auto side : { -1.0, 1.0 })
        rules.line (
            { middle + Point { side * 22, 0 }, middle + Point { side * 36, 0 }, middle + Point { side * 40, -4 } }, 1);

    relief.print (rules, { palette::greyInk });
    relief.print (Stencil (relief.area).text ("DEPTH", middle, legendPrint), { palette::lightInk });
    return relief;
}

Relief releaseLeds (const Order& order)
{
    Relief relief (order.box());

    // Starts at 1 because the lever's off position has no lamp. The lamps fill up to the lever:
    // index 3 lights 1, 2 and 3, and index 0 none.
    for (std::size_t position = 1; position < numLeverPositions; ++position)
    {
        const auto window = Box::around ({ relief.area.centre().x, leverHandleY (position) }, 5, 10);
        relief.mould (roundedBox (window, 1.5), roundedEdge (0, 0.5, 1.5),
                      lens (palette::red * 1.5, position <= order.index, 2.5));
    }

    return relief;
}
} // namespace tvl::artwork
