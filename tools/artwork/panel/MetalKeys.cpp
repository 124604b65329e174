/*
 * Draws the metal keys, first the dark gap that fills the socket and then a slightly smaller metal
 * body in it. The outline from metalKeySocket is also the one that the background cuts into the
 * panel, so hole and key change together.
 */
#include "MetalKeys.h"

namespace tvl::artwork
{
Shape metalKeySocket (Control key)
{
    return pill (boxOf (key).grown (-1));
}

Relief metalKey (const Order& order)
{
    // Index 2 is the pressed key; any other index draws it raised. Pressed, its top sinks from 2
    // to -3.5, the metal darkens and the word on it moves down by 1.
    const auto isPressed = order.index == 2;
    const auto socket = metalKeySocket (order.row.control);
    const auto centre = socket.bounds.centre();
    const auto metal = palette::steel * (isPressed ? 0.5 : 1.25);

    Relief relief (order.box());
    relief.mould (socket, flat (-1.5), matte (palette::gap));
    relief.mould (socket.grown (isPressed ? -2 : -1.2), isPressed ? flat (-3.5) : chamfer (1, 2, 2), polished (metal));

    relief.mould (socket.grown (-3.2), flat (isPressed ? -3.5 : 2),
                  grained (underLamp (polished (metal * 0.85), socket.bounds, 0.5), 0.1, { 20, 0.6 }));

    if (order.row.control == Control::tapButton)
        relief.print (Stencil (relief.area).text ("TAP", centre + Point { 0, isPressed ? 1.0 : 0.0 }, legendPrint),
                      { palette::darkInk });

    return relief;
}

Relief nudgeRocker (const Order& order)
{
    // Indices 0 and 1 are both at rest, 2 presses the minus side and 3 the plus side.
    const auto pressedSide = std::array { 0.0, 0.0, -1.0, 1.0 }[order.index];
    const auto socket = metalKeySocket (order.row.control);
    const auto centre = socket.bounds.centre();
    const auto edge = chamfer (0, 1, 2);

    // The square lifts both ends a little and the last term tilts the key. At the plus sign, x =
    // 14, the curve adds 0.43, and pressing that side takes off 2.38.
    const auto cradle = [=] (Point p, double depth)
    {
        const auto x = p.x - centre.x;
        return edge (p, depth) + 0.0022 * x * x - 0.17 * pressedSide * x;
    };

    const auto finish = [=] (Point p, double depth)
    {
        // Darkens the pressed half, while the factor at the end makes this zero at rest.
        const auto sunk = smoothRamp (-4, 14, pressedSide * (p.x - centre.x)) * std::abs (pressedSide);
        return polished (palette::steel * (0.95 - 0.7 * sunk)) (p, depth);
    };

    Relief relief (order.box());
    relief.mould (socket, flat (-1.5), matte (palette::gap));
    relief.mould (socket.grown (-1.2), cradle, grained (finish, 0.06, { 20, 0.6 }));

    const auto minus = centre - Point { 14, 0 }, plus = centre + Point { 14, 0 };
    relief.print (Stencil (relief.area)
                      .line ({ minus - Point { 4, 0 }, minus + Point { 4, 0 } }, 2)
                      .line ({ plus - Point { 4, 0 }, plus + Point { 4, 0 } }, 2)
                      .line ({ plus - Point { 0, 4 }, plus + Point { 0, 4 } }, 2),
                  { palette::darkInk });
    return relief;
}
} // namespace tvl::artwork
