/*
 * Builds one picture, the still background of the panel, by laying mouldings over each other in a
 * single Relief. The body's face is height 0, and inlays, slots and sockets are set into it at
 * negative heights, since a later moulding replaces the surface that earlier ones left. The order
 * in background() therefore matters, above all for the sockets: addSocket reads the height already
 * reached under it to tell the body from an inlay.
 */
#include "Chassis.h"

#include "BacklitKeys.h"
#include "Inlays.h"
#include "Knobs.h"
#include "Legends.h"
#include "MetalKeys.h"
#include "Toolbar.h"

namespace tvl::artwork
{
namespace
{
constexpr double deskHeight = -12;
constexpr double inlayHeight = -2;

// Works from the outside in, and each layer shows as the rim that the next one leaves free: 3.2 of
// polished edge, then 0.8 of dark gap, then the face.
void addBody (Relief& panel, const Theme& theme)
{
    const auto outline = roundedBox (chassisBox, 18);
    panel.mould (roundedBox (panel.area.grown (10), 0), flat (deskHeight),
                 underLamp (matte (rgb (0x131417)), panel.area, 0.3));
    panel.mould (outline, roundedEdge (-5, -1.4, 4), polished (theme.cutEdge * 0.7));
    panel.mould (outline.grown (-3.2), flat (-3), matte (palette::gap));
    panel.mould (outline.grown (-4), roundedEdge (-1.6, 0, 3.5), underLamp (theme.body, chassisBox, theme.sheen));
}

/** Cuts an opening whose bevel shows bare metal, and sets its floor. */
void cut (Relief& panel, const Shape& opening, double bevel, double floorHeight, const Finish& floor,
          const Theme& theme)
{
    // The bevel lies outside the opening and starts at height 0, so this suits openings in the
    // body's face. An inlay with a bevel of 1.8 slopes down to -0.9 and then drops to its floor at
    // -2.
    panel.mould (opening.grown (bevel), chamfer (0, -0.5 * bevel, bevel), polished (theme.cutEdge));
    panel.mould (opening, flat (floorHeight), floor);
}

void addScrew (Relief& panel, Point centre, double turnDegrees, const Theme& theme)
{
    const auto head = disc (centre, 4.6);
    cut (panel, head.grown (0.8), 1.2, inlayHeight, matte (palette::gap), theme);
    panel.mould (head, roundedEdge (-1.4, 0, 3), spun (theme.cutEdge * 0.9, centre));
    panel.mould (hexagon (centre, 2, turnDegrees), flat (-3), matte (rgb (0x17181a)));
}

void addVents (Relief& panel, const Theme& theme)
{
    // Both ends of the range get a slot: 22 to the left of the knob's middle, one on it and 28 to
    // the right.
    const auto middleX = centreOf (Control::sceneRotary).x;

    for (auto x = middleX - 176; x <= middleX + 224; x += 8)
        cut (panel, pill ({ x - 1.5, 526, x + 1.5, 537 }), 0.9, -4, matte (palette::gap), theme);
}

/** The round plate of the scene effects: a turned bezel, the ring that holds the keys, and a grooved middle. */
void addPlatter (Relief& panel, const Theme& theme)
{
    const auto centre = centreOf (Control::sceneRotary);
    const auto platter = disc (centre, platterRadius);
    constexpr double bezelWidth = 5.5;

    // Depth counts inwards from the rim, so the bead rises from 0.4 to 1.4 at half the bezel's
    // width and is back at 0.4 where the flat ring begins.
    const auto bead = [] (Point, double depth) { return 0.4 + std::sin (std::numbers::pi * depth / bezelWidth); };
    // A sine wave takes 360 / 120 = 3 units of depth, which sets the distance between grooves.
    const auto grooves = [] (Point, double depth)
    { return inlayHeight - 1 + 0.045 * std::sin (toRadians (120 * depth)); };

    panel.mould (platter.grown (0.8), flat (inlayHeight), matte (palette::gap));
    panel.mould (platter, bead, polished (theme.cutEdge * 0.8));
    panel.mould (platter.grown (-bezelWidth), flat (inlayHeight), spun (rgb (0x1b1c20), centre));
    panel.mould (disc (centre, 89), chamfer (inlayHeight, inlayHeight - 0.6, 1.2), polished (rgb (0x55585f)));
    panel.mould (disc (centre, 87.8), grooves, spun (rgb (0x202227), centre));
}

/** Polished studs to the left and right of the dial, like the strobe dots of a turntable. */
void addStuds (Relief& panel)
{
    // The studs start at the inlay height because they stand on the flat ring between radius 89
    // and 146.5. They have to follow addPlatter, which would otherwise cover them.
    const auto centre = centreOf (Control::sceneRotary);

    for (const auto side : { -90.0, 90.0 })
        for (const auto radius : { 106.0, 118.0, 130.0 })
            for (double offset = -25; offset <= 25; offset += 5)
            {
                const auto size = 0.7 + 1.4 * bell (offset, 19);
                panel.mould (disc (onDial (centre, radius, side + offset), size),
                             roundedEdge (inlayHeight, inlayHeight + 0.4 * size, size), polished (rgb (0x5c6068)));
            }
}

void addInlays (Relief& panel, const Theme& theme)
{
    const auto floor = underLamp (grained (matte (rgb (0x151619)), 0.2, { 0.9, 0.9 }), chassisBox, 0.6);
    const auto dial = centreOf (Control::sceneRotary);

    // The bite is 7 wider than the platter. Less the 1.8 bevel and the platter's 0.8 gap, a strip
    // of body 4.4 wide stays between them.
    for (const auto& box : { isolateInlay, releaseInlay })
        cut (panel, without (roundedBox (box, 8), disc (dial, platterRadius + 7), 7), 1.8, inlayHeight, floor, theme);

    for (const auto& box : { padTray, stripTray })
        cut (panel, roundedBox (box, 6), 1.4, inlayHeight, floor, theme);

    cut (panel, roundedBox (subKnobInlay, 7), 1.8, inlayHeight, floor, theme);
    addPlatter (panel, theme);
    addStuds (panel);

    for (const auto& pane : panes)
        cut (panel, roundedBox (pane, pane.height() > 40 ? 6 : 3.5), 1.5, inlayHeight + 0.5, smokedGlass (pane), theme);
}

/** Sinks a control into whatever surrounds it, the body or an inlay. */
void addSocket (Relief& panel, const Shape& socket, const Theme& theme)
{
    // The height map counts samples from the picture's top left corner. Just the socket's centre
    // is read, so a socket has to lie wholly on one surface.
    const auto fromCorner = socket.bounds.centre() - panel.area.topLeft();
    const auto surface = panel.heights.at (toSamples (fromCorner.x), toSamples (fromCorner.y));
    // The limit of -1 is halfway between body and inlay: a socket in the body at 0 gets a bright
    // metal lip, one in an inlay at -2 a dark one.
    const auto isInBody = surface > inlayHeight / 2;

    panel.mould (socket.grown (1.1), chamfer (surface, surface - 0.55, 1.1),
                 polished (isInBody ? theme.cutEdge : rgb (0x3c3f45)));
    panel.mould (socket, flat (surface - 1.5), matte (palette::gap));
}

void addSockets (Relief& panel, const Theme& theme)
{
    // The scene knob is left out because sceneKnobShadow draws its shadow as a separate picture.
    for (const auto& row : panelLayout)
    {
        if (row.kind == ControlKind::blinkButton)
            addSocket (panel, backlitKeySocket (row.control), theme);
        else if (row.kind == ControlKind::slideSwitch)
            addSocket (panel, roundedBox (boxOf (row.control).grown (0, -1), 4), theme);
        else if (row.kind == ControlKind::rotary && row.control != Control::sceneRotary)
            addKnobShadow (panel, row.control);
    }

    for (const auto key : { Control::bankButton, Control::tapButton, Control::nudgeButton })
        addSocket (panel, metalKeySocket (key), theme);
}
} // namespace

Relief background (const Theme& theme, bool linkIsLive)
{
    Relief panel (boxOf (PixelBounds { 0, 0, panelSize.width, panelSize.height }));
    addBody (panel, theme);
    addToolbar (panel, linkIsLive);
    addInlays (panel, theme);
    addVents (panel, theme);

    const auto screws = chassisBox.grown (-19);
    addScrew (panel, { screws.left, screws.top }, 10, theme);
    addScrew (panel, { screws.right, screws.top }, 35, theme);
    addScrew (panel, { screws.left, screws.bottom }, 50, theme);
    addScrew (panel, { screws.right, screws.bottom }, 22, theme);

    // A std::logic_error from here passes through to the caller, who then gets no background.
    printLegends (panel, theme);
    addSockets (panel, theme);
    return panel;
}
} // namespace tvl::artwork
