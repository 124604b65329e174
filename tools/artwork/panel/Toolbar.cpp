/*
 * Models the toolbar above the unit: the bar with its link display, and the buttons and lamp that
 * are pictures of their own. The bar goes straight onto the panel's Relief, while each button
 * state gets a Relief over its control's box. faceOf places both, so the display fits between the
 * buttons and the separate pictures line up with it.
 */
#include "Toolbar.h"

namespace tvl::artwork
{
namespace
{
constexpr double middleY = 41;
constexpr double barBottom = 82;
constexpr double buttonHeight = 50;

Box faceOf (Control control)
{
    // 6 pixels narrower than the control on each side. The vertical place comes from middleY
    // alone, so the faces share one line even if their layout boxes differ.
    return Box::around ({ centreOf (control).x, middleY }, boxOf (control).width() - 12, buttonHeight);
}

void drawFolder (Stencil& icon, Point centre)
{
    std::vector<Point> outline {
        { 0, 7 }, { -9, 7 }, { -9, -7 }, { -3, -7 }, { -1, -4 }, { 9, -4 }, { 9, 7 }, { 0, 7 }
    };

    for (auto& point : outline)
        point = centre + point;

    icon.line (outline, 2).line ({ centre + Point { -9, -0.5 }, centre + Point { 9, -0.5 } }, 1);
}

void drawCog (Stencil& icon, Point centre)
{
    icon.arc (centre, 4.8, 0, 360, 3);

    for (double degrees = 0; degrees < 360; degrees += 45)
        icon.line ({ onDial (centre, 5.5, degrees), onDial (centre, 8.5, degrees) }, 3);
}

void drawLinkedRings (Stencil& icon, Point centre)
{
    // Each ring leaves out 40 degrees: the left one at the upper crossing (30 to 70), the right
    // one at the lower (210 to 250), so they seem to pass through each other. Ends beyond 360 keep
    // each sweep running forwards.
    icon.arc (centre - Point { 4.5, 0 }, 6, 70, 390, 2).arc (centre + Point { 4.5, 0 }, 6, 250, 570, 2);
}

Stencil legendOf (Control control, Point centre)
{
    Stencil legend (boxOf (control));
    const auto isLink = control == Control::linkButton, isLoad = control == Control::loadButton;
    (isLink ? drawLinkedRings : isLoad ? drawFolder : drawCog) (legend, centre - Point { 0, 7 });
    legend.text (isLink   ? "LINK"
                 : isLoad ? "LOAD"
                          : "SETTINGS",
                 centre + Point { 0, 12 }, { .capHeight = 8, .tracking = 1 });
    return legend;
}

void addLinkDisplay (Relief& panel, bool linkIsLive)
{
    const auto button = faceOf (Control::linkButton);
    const Box pane { button.right + 16, middleY - 15, faceOf (Control::loadButton).left - 16, middleY + 15 };
    panel.mould (roundedBox (pane.grown (1.2), 6), chamfer (0, -0.7, 1.2), polished (rgb (0x44474e)));
    panel.mould (roundedBox (pane, 5), flat (-1.5), smokedGlass (pane));

    Stencil state (pane);
    state.text (linkIsLive ? "LINK LIVE" : "LINK OFF", { pane.centre().x, middleY }, headingPrint);
    Stencil path (pane);
    path.text ("PLUG-IN", { pane.left + 14, middleY }, legendPrint.anchored (0));
    path.text ("TVL-7742", { pane.right - 14, middleY }, legendPrint.anchored (1));

    // Ten dots on each side, at 64 to 136 from the middle, which leaves the centre to the state
    // text.
    for (const auto side : { -1.0, 1.0 })
        for (double offset = 64; offset < 138; offset += 8)
            state.spot ({ pane.centre().x + side * offset, middleY }, 1.4);

    panel.print (state, linkIsLive ? Ink { .glow = palette::cyan * 1.3 + white * 0.1 } : Ink { rgb (0x555a63) });
    panel.print (path, { linkIsLive ? palette::lightInk : palette::greyInk });
}
} // namespace

void addToolbar (Relief& panel, bool linkIsLive)
{
    // Reaches 10 pixels past the picture on three sides, so that only the bottom edge shows its
    // rounding.
    const Box bar { panel.area.left - 10, panel.area.top - 10, panel.area.right + 10, barBottom };
    panel.mould (roundedBox (bar, 0), roundedEdge (-2, 0, 3),
                 underLamp (grained (plastic (rgb (0x1d1f23)), 0.06, { 1, 1 }), bar, 0.5));
    // With the link off the light is scaled to 0, and the strip stays as a dark groove.
    panel.mould (pill ({ 24, barBottom - 6, panel.area.right - 24, barBottom - 4 }), flat (-0.6),
                 lit (matte (palette::gap), palette::cyan * (linkIsLive ? 1.8 : 0), 1));
    addLinkDisplay (panel, linkIsLive);
}

Relief toolbarButton (const Order& order)
{
    enum State
    {
        normal,
        over,
        down,
        disabled,
        numStates
    };

    // Indices 0 to 3 are the states with the button off, 4 to 7 the same with it on: 6 is down and
    // on.
    const auto state = order.index % numStates;
    const auto isOn = order.index >= numStates;
    const auto face = faceOf (order.row.control);
    const auto socket = roundedBox (face, 7);
    const auto grey = std::array { 0x34373d, 0x474b53, 0x24262a, 0x24262a }[state];
    const auto cap = underLamp (plastic (rgb (grey)), face.grown (200, 0), 0.6);

    const auto backlit = [=] (Point p, double depth)
    {
        auto material = cap (p, depth);
        // Strongest about 0.9 inside the cap's outline, then falling off inwards to a faint, even
        // glow.
        material.glow = palette::cyan * (bell (depth - 0.9, 1) + 0.14 * std::exp (-depth / 4) + 0.02);
        return material;
    };

    Relief relief (order.box());
    relief.mould (socket, flat (-1.5), matte (palette::gap));
    // Pressed, the cap sinks to -3, below the socket's -1.5, and loses its rounded edge; the
    // legend moves down 1 with it.
    relief.mould (socket.grown (-1.3), state == down ? flat (-3) : roundedEdge (0, 1.8, 3.5), isOn ? backlit : cap);
    relief.print (legendOf (order.row.control, face.centre() + Point { 0, state == down ? 1.0 : 0.0 }),
                  { state == disabled ? palette::greyInk * 0.5 : palette::lightInk, palette::cyan * (isOn ? 0.5 : 0) });
    return relief;
}

Relief connectLamp (const Order& order)
{
    const auto isLit = order.index == 1;
    const auto centre = faceOf (order.row.control).centre();
    // The 7 up here and the 12 down for the caption match legendOf, so both line up with the
    // buttons' icons and texts.
    const auto lens = disc (centre - Point { 0, 7 }, 6);
    const auto glass = plastic (rgb (0x16301d));

    Relief relief (order.box());
    relief.mould (lens.grown (2.5), roundedEdge (0, 1.2, 2.5), polished (palette::steel * 0.6));
    relief.mould (lens.grown (0.6), flat (0), matte (palette::gap));
    relief.mould (lens, roundedEdge (0, 2.6, 6), isLit ? lit (glass, palette::green * 1.8, 6) : glass);
    relief.print (Stencil (relief.area).text ("CONNECT", centre + Point { 0, 12 }, { .capHeight = 8, .tracking = 1 }),
                  { isLit ? palette::lightInk : palette::greyInk });
    return relief;
}
} // namespace tvl::artwork
