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
    for (double x = -100; x <= 100; x += 10)
    {
        const auto centreX = centreOf (Control::sceneRotary).x + x;
        const auto bottom = centreOf (Control::sceneRotary).y - std::sqrt (std::pow (sceneInlayRadius + 11, 2) - x * x);
        cut (panel, pill ({ centreX - 1.5, 120, centreX + 1.5, bottom }), 0.9, -4, matte (palette::gap), theme);
    }
}

void addInlays (Relief& panel, const Theme& theme)
{
    const auto inlayFinish = underLamp (grained (matte (rgb (0x141518)), 0.12, { 0.9, 0.9 }), chassisBox, 0.4);
    const auto dial = centreOf (Control::sceneRotary);

    for (const auto& box : { isolateInlay, releaseInlay })
        cut (panel, roundedBox (box, 8), 1.6, inlayHeight, inlayFinish, theme);

    for (const auto& box : { padTray, stripTray })
        cut (panel, roundedBox (box, 6), 1.2, inlayHeight, inlayFinish, theme);

    cut (panel, overlapOf (disc (dial, sceneInlayRadius), roundedBox (Box::around (dial, sceneInlayWidth, 400), 0), 26),
         2, inlayHeight, inlayFinish, theme);
    panel.mould (disc (dial, 89), chamfer (inlayHeight, inlayHeight - 0.6, 1.2), polished (rgb (0x4b4e55)));
    panel.mould (disc (dial, 87.8), flat (inlayHeight - 1), spun (rgb (0x191a1e), dial));

    for (const auto& pane : panesInBody)
        cut (panel, roundedBox (pane, pane.height() > 40 ? 6 : 3.5), 1.2, inlayHeight + 0.5, smokedGlass (pane), theme);

    for (const auto& pane : panesInInlays)
    {
        panel.mould (roundedBox (pane.grown (0.8), 4), chamfer (inlayHeight, inlayHeight - 0.4, 0.8),
                     polished (rgb (0x3a3d43)));
        panel.mould (roundedBox (pane, 3.2), flat (inlayHeight - 0.8), smokedGlass (pane));
    }
}

/** Sinks a control into whatever surrounds it, the body or an inlay. */
void addSocket (Relief& panel, const Shape& socket, const Theme& theme)
{
    const auto fromCorner = socket.bounds.centre() - panel.area.topLeft();
    const auto surface = panel.heights.at (toSamples (fromCorner.x), toSamples (fromCorner.y));
    const auto isInBody = surface > inlayHeight / 2;

    panel.mould (socket.grown (1.1), chamfer (surface, surface - 0.55, 1.1),
                 polished (isInBody ? theme.cutEdge : rgb (0x303338)));
    panel.mould (socket, flat (surface - 1.5), matte (palette::gap));
}

void addSockets (Relief& panel, const Theme& theme)
{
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

    printLegends (panel, theme);
    addSockets (panel, theme);
    return panel;
}
} // namespace tvl::artwork
