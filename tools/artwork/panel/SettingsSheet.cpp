/*
 * Draws the background of the settings sheet and the small parts used with it. settingsSheet works
 * in panel coordinates from an Order, while commonParts gathers parts with fixed sizes, starting
 * at 0, 0, under the file names they belong to. The states of a part come from one function with
 * different colours or profiles, so they keep the same outline.
 */
#include "SettingsSheet.h"

namespace tvl::artwork
{
namespace
{
Relief comboArrow (std::uint32_t capColour, Colour arrowColour)
{
    Relief relief ({ 0, 0, 16, 17 });
    relief.mould (roundedBox (relief.area, 2.5), roundedEdge (0, 0.8, 2), plastic (rgb (capColour)));
    relief.print (Stencil (relief.area).line ({ { 4.5, 6.5 }, { 8, 10.5 }, { 11.5, 6.5 } }, 1.8), { arrowColour });
    return relief;
}

Relief highlightBar()
{
    // It is stretched to any width, so nothing changes along it.
    Relief relief ({ 0, 0, 67, 17 });
    // The box reaches 10 past the picture at the sides, which keeps its ends out of view, and the
    // colour depends on y alone.
    const auto area = relief.area.grown (10, 1);
    relief.mould (roundedBox (area, 0), flat (0),
                  [=] (Point p, double)
                  { return Material { mix (rgb (0x146d94), rgb (0x0d4c6a), ramp (area.top, area.bottom, p.y)) }; });
    return relief;
}

Relief radioButton (bool isOn)
{
    Relief relief ({ 0, 0, 21, 21 });
    const auto well = disc (relief.area.centre(), 7);
    relief.mould (well.grown (1.6), roundedEdge (0, 0.8, 1.6), polished (palette::steel * 0.6));
    relief.mould (well, flat (-1), matte (rgb (0x0e0f12)));

    // The well is the same on and off. A lit disc with a radius of 7 - 2.6 = 4.4 is added when on.
    if (isOn)
        relief.mould (well.grown (-2.6), roundedEdge (-1, 0.8, 4),
                      lit (plastic (palette::gap), palette::cyan * 1.2, 4));

    return relief;
}

Relief separator()
{
    Relief relief ({ 0, 0, 188, 3 });
    // The dark line fills the first row and the light one below it the second, which reads as a
    // groove. The third row stays empty.
    relief.print (Stencil (relief.area).line ({ { 0, 0.5 }, { 188, 0.5 } }, 1), { rgb (0x0b0c0e) });
    relief.print (Stencil (relief.area).line ({ { 0, 1.5 }, { 188, 1.5 } }, 1), { rgb (0x41454c) });
    return relief;
}

Relief sheetButton (std::uint32_t capColour, const Profile& profile)
{
    Relief relief ({ 0, 0, 84, 28 });
    const auto socket = roundedBox (relief.area, 5.5);
    relief.mould (socket, flat (-1), matte (palette::gap));
    // The lamp's box is 200 wider on either side, 484 instead of 84, so the cap sees just the
    // middle of its light.
    relief.mould (socket.grown (-1), profile, underLamp (plastic (rgb (capColour)), relief.area.grown (200, 0), 0.6));
    return relief;
}
} // namespace

Relief settingsSheet (const Order& order)
{
    Relief relief (order.box());
    // The margins belong to the picture and are wider to the right and below, room for what the
    // raised sheet casts.
    const Box sheet { relief.area.left + 12, relief.area.top + 6, relief.area.right - 26, relief.area.bottom - 36 };
    // This box is in fixed panel coordinates while the sheet follows order.box(), so moving the
    // sheet in the layout means moving this too, and the title's x with it.
    const Box information { 572, 114, 860, 198 };
    const auto outline = roundedBox (sheet, 10);
    // Measured from the same zero as the panel's body, so the sheet stands well above it.
    constexpr double height = 22;

    relief.mould (outline, chamfer (height - 0.8, height, 1.6), polished (rgb (0x7a7e87)));
    relief.mould (outline.grown (-1.6), flat (height), underLamp (matte (rgb (0x24262b)), sheet, 0.3));
    relief.mould (roundedBox (information.grown (1), 6), chamfer (height, height - 0.5, 1), polished (rgb (0x44474e)));
    relief.mould (roundedBox (information, 5), flat (height - 1.2), smokedGlass (information));

    const auto titleY = sheet.top + 20;
    relief.print (Stencil (relief.area).text ("SETTINGS", { 366, titleY }, headingPrint.anchored (0)),
                  { palette::lightInk });
    relief.print (Stencil (relief.area).line ({ { 462, titleY + 0.5 }, { information.right, titleY + 0.5 } }, 1),
                  { palette::cyan * 0.6 });
    return relief;
}

std::vector<NamedRelief> commonParts()
{
    // Shared by the normal and the hovered button. The pressed one takes a flat profile at -2.5
    // instead, below the socket's floor at -1.
    const auto raised = roundedEdge (0, 1.5, 3);

    return { { "combo_arrow_normal.png", comboArrow (0x474b53, palette::lightInk) },
             { "combo_arrow_over.png", comboArrow (0x146d94, white) },
             { "combo_arrow_down.png", comboArrow (0x0b3b52, palette::cyan) },
             { "combo_arrow_disabled.png", comboArrow (0x303237, palette::greyInk * 0.5) },
             { "highlight_bar.png", highlightBar() },
             { "tick_on.png", radioButton (true) },
             { "tick_off.png", radioButton (false) },
             { "separator.png", separator() },
             { "button_normal.png", sheetButton (0x41454c, raised) },
             { "button_over.png", sheetButton (0x565b64, raised) },
             { "button_down.png", sheetButton (0x0f5576, flat (-2.5)) } };
}
} // namespace tvl::artwork
