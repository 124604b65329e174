/*
 * Prints the names, scales and rules on the panel. The draw functions put nothing on the panel
 * themselves: they fill one stencil for each ink, and printLegends then checks each stencil
 * against the live labels and prints it in its colour. Most positions come from the boxes of the
 * controls or inlays, so that much of the print moves with the layout, but some coordinates are
 * plain numbers and have to be changed by hand.
 */
#include "Legends.h"

#include "Displays.h"
#include "Inlays.h"
#include "Knobs.h"
#include "Sliders.h"

#include <stdexcept>

namespace tvl::artwork
{
namespace
{
/** One screen for each ink. */
struct Screens
{
    // The stencils share one area, so the draw functions can use panel coordinates on any of them.
    Stencil body { chassisBox }, faintOnBody { chassisBox }; ///< in the theme's inks
    Stencil light { chassisBox }, grey { chassisBox };       ///< on inlays and panes
    Stencil amber { chassisBox }, rose { chassisBox }, cyan { chassisBox }, red { chassisBox };
};

// Spreads the marks evenly from minus to plus the half sweep. With 144 degrees and 20 steps they
// are 14.4 degrees apart, with step 0 at -144, step 10 at 0 and step 20 at 144.
void drawScale (Stencil& major, Stencil& minor, Control knob, double halfSweepDegrees, int numSteps)
{
    const auto centre = centreOf (knob);
    const auto radius = knobOutline (knob).bounds.width() / 2 + 3;

    for (int step = 0; step <= numSteps; ++step)
    {
        const auto degrees = halfSweepDegrees * (2.0 * step / numSteps - 1);
        // Picks out both ends and the middle: steps 0, 10 and 20 of 20. An odd number of steps
        // would have no middle mark, and zero would divide by zero.
        const auto isMajor = 2 * step % numSteps == 0;
        (isMajor ? major : minor)
            .line ({ onDial (centre, radius, degrees), onDial (centre, radius + (isMajor ? 5 : 3.2), degrees) },
                   isMajor ? 2 : 1.1);
    }
}

/** A section's name between two rules. */
void drawHeading (Stencil& names, Stencil& rules, const std::string& name, Point position, double left, double right)
{
    // The width is reckoned from the number of letters, not measured. "SCENE" gets 10 + 5 * 5.7 =
    // 38.5 on either side of its middle, so a change of typeface or tracking needs a new factor.
    const auto halfGap = 10 + 5.7 * static_cast<double> (name.size());
    // Half a unit down, a rule of width 1 at a whole y fills one row instead of straddling two.
    const auto y = position.y + 0.5;
    names.text (name, position, headingPrint);
    rules.line ({ { left, y }, { position.x - halfGap, y } }, 1)
        .line ({ { position.x + halfGap, y }, { right, y } }, 1);
}

void drawNameplate (Screens& screens)
{
    screens.body.text ("TVL-7742", { 46, 118 },
                       { .capHeight = 18, .tracking = 1.2, .typeface = Typeface::heading, .anchor = 0 });
    screens.faintOnBody.text ("DJ EFFECT UNIT", { meterPane.right - 2, 123 },
                              { .capHeight = 7, .tracking = 2, .anchor = 1 });
}

void drawMeters (Screens& screens)
{
    // One entry for each segment, from left to right. A segment without a number needs an empty
    // string, since an entry left out would be a null pointer, which std::string cannot be made
    // from.
    constexpr std::array<const char*, numMeterSegments> decibels { "-20", "", "-11", "", "-6", "",
                                                                   "-4",  "", "0",   "", "+9" };
    const auto in = boxOf (Control::inLevelMeter), out = boxOf (Control::outLevelMeter);
    // The one row of numbers serves both meters, midway between the input's lower edge and the
    // output's upper one.
    const auto scaleY = (in.bottom + out.top) / 2;

    for (int segment = 0; const std::string mark : decibels)
    {
        // The count goes up here, ahead of the test for an empty mark, so that segments without a
        // number are counted and still get their ticks.
        const auto x = meterSegmentCentre (Control::inLevelMeter, segment++).x;
        auto& screen = mark == "0" ? screens.light : screens.grey;
        if (! mark.empty())
            screen.text (mark, { x, scaleY }, { .capHeight = 7, .tracking = 0.2 });

        screen.line ({ { x - 0.5, in.bottom + 2 }, { x - 0.5, in.bottom + 6 } }, 1);
        screen.line ({ { x - 0.5, out.top - 2 }, { x - 0.5, out.top - 6 } }, 1);
    }

    screens.grey.text ("dB", { in.right + 6, scaleY }, legendPrint.anchored (0));
    screens.grey.text ("LEVEL", { meterPane.left + 14, scaleY }, legendPrint.anchored (0));
    screens.light.text ("INPUT", { in.left - 8, in.centre().y }, legendPrint.anchored (1));
    screens.light.text ("OUTPUT", { out.left - 8, out.centre().y }, legendPrint.anchored (1));
}

void drawTempoAndSetting (Screens& screens)
{
    const auto digits = centreOf (Control::tempoDigits);
    screens.body.text ("TEMPO", { tempoPane.centre().x, 123 }, { .capHeight = 7, .tracking = 2 });
    screens.grey.text ("BPM", { digits.x, 197 }, legendPrint);
    screens.body.text ("NUDGE", { centreOf (Control::nudgeButton).x, 176 }, smallPrint);

    const auto slide = boxOf (Control::settingSwitch);
    screens.body.text ("FX SETTING", { slide.centre().x, 123 }, { .capHeight = 7, .tracking = 2 });
    // The two words grow away from the switch's middle: the first ends 4 to the left of it, the
    // second begins 6 to the right.
    screens.body.text ("DEFAULT", { slide.centre().x - 4, slide.top - 15 }, smallPrint.anchored (1));
    screens.body.text ("USER", { slide.centre().x + 6, slide.top - 15 }, smallPrint.anchored (0));

    for (const auto x : { slide.left + 15, slide.right - 15 })
        screens.body.line ({ { x, slide.top - 8 }, { x, slide.top - 3 } }, 2);
}

/** The two sources join and flow into the effects. */
void drawRouting (Screens& screens)
{
    const auto input = boxOf (Control::inputButton), kzone = boxOf (Control::kzoneButton);
    // The join is halfway between the two buttons, and the arrow's tip stops 7 short of the inlay,
    // at x = 121.
    const Point join { input.centre().x, (input.bottom + kzone.top) / 2 };
    const Point tip { isolateInlay.left - 7, join.y };

    screens.body.text ("FX SOURCE", { join.x, input.top - 11 }, legendPrint);
    // The line ends 6 before the tip while the arrowhead is 8 long, so they overlap by 2 and leave
    // no gap.
    screens.faintOnBody.line ({ { join.x, input.bottom + 5 }, { join.x, kzone.top - 5 } }, 2)
        .line ({ join, tip - Point { 6, 0 } }, 2);
    screens.faintOnBody.spot (join, 3.2).polygon ({ tip, tip + Point { -8, -4.5 }, tip + Point { -8, 4.5 } });
}

void drawIsolate (Screens& screens)
{
    drawHeading (screens.light, screens.amber, "ISOLATE", { centreOf (Control::isolateMidRotary).x, 235 }, 142, 568);

    // The first entry names std::pair and so gives the list its element type, which lets the
    // others do with bare braces.
    for (const auto& [knob, band] : { std::pair { Control::isolateLowRotary, "LOW" },
                                      { Control::isolateMidRotary, "MID" },
                                      { Control::isolateHiRotary, "HI" } })
    {
        drawScale (screens.amber, screens.grey, knob, 144, 20);
        screens.light.text (band, { centreOf (knob).x, 349 }, { .capHeight = 7, .tracking = 0.4 });
    }
}

void drawKzone (Screens& screens)
{
    for (const auto& [knob, name] :
         { std::pair { Control::kzoneLevelRotary, "LEVEL" }, { Control::pitchRotary, "PITCH" } })
    {
        // These two scales use the theme's inks, unlike those of the other knobs, so they change
        // with the body colour.
        drawScale (screens.body, screens.faintOnBody, knob, 150, 10);
        screens.body.text (name, { centreOf (knob).x, 426 }, legendPrint);
    }

    screens.body.text ("BANK", { centreOf (Control::bankButton).x, 378 }, legendPrint);
    screens.body.text ("OVERDUB", { centreOf (Control::overDubButton).x, 378 }, legendPrint);
    screens.body.text ("BEAT", { stripTray.centre().x, 499 }, legendPrint);
    drawHeading (screens.body, screens.faintOnBody, "K-ZONE", { stripTray.centre().x, 531 }, 46, 526);
}

void drawScene (Screens& screens)
{
    const auto dial = centreOf (Control::sceneRotary);
    drawScale (screens.light, screens.grey, Control::sceneRotary, 144, 20);
    // The two arcs part the dial into an upper and a lower half. From 78 to 102 and from 258 to
    // 282 degrees they leave equal gaps of 24 at the sides.
    screens.rose.arc (dial, 92.5, -78, 78, 1.4);
    screens.cyan.arc (dial, 92.5, 102, 258, 1.4);

    // The side puts the first name to the right of its knob and the second to the left.
    for (const auto& [knob, name, side] :
         { std::tuple { Control::sub1Rotary, "SUB 1", 1.0 }, { Control::sub2Rotary, "SUB 2", -1.0 } })
    {
        drawScale (screens.light, screens.grey, knob, 150, 10);
        screens.light.text (name, centreOf (knob) + Point { side * 50, 0 }, legendPrint);
    }

    drawHeading (screens.light, screens.cyan, "SCENE", { dial.x, 484 }, dial.x - 106, dial.x + 100);
}

void drawRelease (Screens& screens)
{
    const auto slide = boxOf (Control::releaseSwitch);
    screens.light.text ("BRAKE", { slide.left - 4, slide.centre().y },
                        { .capHeight = 6, .tracking = 0.3, .anchor = 1 });
    screens.light.text ("ECHO", { slide.centre().x, slide.bottom + 6 }, { .capHeight = 6, .tracking = 0.3 });
    screens.light.text ("SPIN", { slide.right + 5, slide.centre().y },
                        { .capHeight = 6, .tracking = 0.3, .anchor = 0 });

    // The heights come from leverHandleY, as do those of the lamps in releaseLeds, so number and
    // lamp stay level.
    for (std::size_t position = 0; position < numLeverPositions; ++position)
        screens.grey.text (position == 0 ? "OFF" : std::to_string (position), { 974, leverHandleY (position) },
                           smallPrint);

    screens.light.text ("RELEASE", { centreOf (Control::releaseLever).x, 375 }, headingPrint);
    screens.red.line ({ { 892, 364.5 }, { 974, 364.5 } }, 1);
}

// Looks for a clash before it prints, so a screen that fails leaves no ink. Screens printed
// earlier stay on the panel, which is then half done and should not be used after the exception.
void printClearOfLabels (Relief& panel, const Stencil& screen, Colour ink)
{
    for (const auto& row : panelLayout)
        if (row.kind == ControlKind::label && screen.touches (boxOf (row.bounds)))
            throw std::logic_error ("A printed legend runs into " + std::string (row.name));

    panel.print (screen, { ink });
}
} // namespace

void printLegends (Relief& panel, const Theme& theme)
{
    Screens screens;

    // The eight functions have the same signature, which the list needs to find its type. A new
    // section has to be added here to be drawn.
    for (const auto draw : { drawNameplate, drawMeters, drawTempoAndSetting, drawRouting, drawIsolate, drawKzone,
                             drawScene, drawRelease })
        draw (screens);

    // Printing starts once the stencils are complete. Where two of them overlap, the later one
    // lies on top, so the faint ink goes first.
    printClearOfLabels (panel, screens.faintOnBody, theme.faintInk);
    printClearOfLabels (panel, screens.body, theme.ink);
    printClearOfLabels (panel, screens.grey, palette::greyInk);
    printClearOfLabels (panel, screens.light, palette::lightInk);
    printClearOfLabels (panel, screens.amber, palette::amber * 0.8);
    printClearOfLabels (panel, screens.rose, palette::rose * 0.7);
    printClearOfLabels (panel, screens.cyan, palette::cyan * 0.7);
    printClearOfLabels (panel, screens.red, palette::red * 0.8);
}
} // namespace tvl::artwork
