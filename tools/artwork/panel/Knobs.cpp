/*
 * Draws the rotary knobs as separate layers that are stacked to make one knob, and the shadows
 * they cast. The sizes follow from radiusOf, so a knob scales with its box in the layout.
 * knobOutline is the common edge of grip, cap and shadow, and the printed scales start from it
 * too.
 */
#include "Knobs.h"

namespace tvl::artwork
{
namespace
{
constexpr double capShare = 0.74; // of the knob's radius

double radiusOf (Control knob)
{
    return boxOf (knob).width() / 2 - 1.5;
}

// The slope is wider than the visible grip and runs on under the cap. With a radius of 20 the grip
// is 5.2 wide, and the slope climbs from -2.6 to 4.42 over 8.32.
Profile gripSlope (double radius)
{
    const auto width = radius * (1 - capShare);
    return roundedEdge (-0.5 * width, width * 0.85, width * 1.6);
}

void addGrip (Relief& relief, Control knob, const Theme& theme)
{
    const auto centre = centreOf (knob);
    const auto radius = radiusOf (knob);
    // Has to be a whole number, or the pattern would break where the angle wraps round. A radius
    // of 20 gives 2 * 13 = 26 flutes.
    const auto numFlutes = 2 * std::round (radius * 0.66);
    const auto flute = [=] (Point p)
    { return 0.5 + 0.5 * std::cos (toRadians (dialDegrees (p - centre)) * numFlutes); };

    relief.turns = true;
    relief.mould (
        knobOutline (knob), [=] (Point p, double) { return 0.55 * flute (p); },
        [=, &theme] (Point p, double) { return Material { .colour = theme.knobGrip * (0.25 + 0.95 * flute (p)) }; });
}

void addCap (Relief& relief, Control knob, const Theme& theme)
{
    const auto centre = centreOf (knob);
    const auto radius = radiusOf (knob);
    const auto cap = disc (centre, radius * capShare);
    const auto top = radius * (1 - capShare) * 0.75;
    const auto bevel = 1 + radius / 30;

    // Translucent, so that the turning flutes in the picture below show through the still light.
    relief.mould (knobOutline (knob), gripSlope (radius), translucent (plastic (theme.knobGrip), 0.62f));
    relief.mould (cap.grown (0.7), flat (top), matte (theme.knobGrip * 0.1));
    relief.mould (cap, chamfer (top, top + 0.5 * bevel, bevel), polished (palette::steel * 1.3));
    relief.mould (cap.grown (-bevel), flat (top + 0.5 * bevel), spun (theme.knobCap, centre));
}

void addPointer (Relief& relief, Control knob, const Theme& theme)
{
    const auto centre = centreOf (knob);
    const auto radius = radiusOf (knob);
    const auto halfWidth = 1.05 + radius / 55;
    const auto line =
        pill ({ centre.x - halfWidth, centre.y - radius + 0.6, centre.x + halfWidth, centre.y - 0.16 * radius });
    // The rim contrasts with the pointer, dark round a light one and white round a dark one.
    const auto isLight = theme.pointer.green > 0.5f;

    relief.turns = true;
    relief.mould (line.grown (0.8), flat (0), translucent (matte (isLight ? palette::gap : white), 0.85f));
    relief.mould (line, flat (0), matte (theme.pointer));
}
} // namespace

Shape knobOutline (Control knob)
{
    return disc (centreOf (knob), radiusOf (knob));
}

Relief knobLayer (const Order& order)
{
    Relief relief (order.box());
    relief.haloLimit = knobOutline (order.row.control);
    // Indices 0 and 1 both draw the grip, 2 the cap and 3 the pointer. Anything higher would read
    // past the array.
    std::array { addGrip, addGrip, addCap, addPointer }[order.index](relief, order.row.control, order.theme);
    return relief;
}

void addKnobShadow (Relief& relief, Control knob)
{
    relief.mould (knobOutline (knob).grown (-0.6), flat (2 + 0.3 * radiusOf (knob)), matte (palette::gap));
}

Relief sceneKnobShadow (const Order& order)
{
    Relief relief (order.box());
    addKnobShadow (relief, Control::sceneRotary);
    return relief;
}
} // namespace tvl::artwork
