/*
 * Models the panel's backlit keys, each in up to four looks and with a pressed form. A table gives
 * each key its outline, lamp, looks and legend. backlitKey() reads look and pressed state from the
 * picture's index, sinks a dark socket, sets the cap into it and prints the legend on top. The
 * cap's finish mixes a grey surface with the lamp's light at each point, so a state is no more
 * than a set of numbers in a Look.
 */
#include "BacklitKeys.h"

namespace tvl::artwork
{
namespace
{
enum class Outline
{
    block,
    round,
    slim,
    sceneKey
};

// The order matters: colourOf() uses the value as an index into its array of colours.
enum class Lamp
{
    amber,
    rose,
    cyan,
    red,
    ice,
    pads
};

/** How a cap looks in one state; the lights are shares of the lamp's colour. */
struct Look
{
    // A look names just what differs from these defaults. For example, flooded leaves out
    // reflection and so keeps 0.035. The initialisers have to follow the order of these fields.
    double capGrey = 0.022;
    double rimLight = 0;
    double floodLight = 0;
    double legendGrey = 0;
    double legendLight = 0;
    double reflection = 0.035; ///< of the lamp, in the upper half
};

struct Looks
{
    // backlitKey() lists these in the same order, with the disabled look as the fourth.
    Look plain, lit, dim;
};

// The whole cap shines, so the legend is almost black to stand out against it.
constexpr Look flooded { .capGrey = 0.03, .rimLight = 0.1, .floodLight = 0.8, .legendGrey = 0.002 };
// The reverse of flooded: the light sits in the rim, the middle stays dark, and the legend glows
// in the lamp's colour.
constexpr Look ringed {
    .capGrey = 0.012, .rimLight = 1.15, .floodLight = 0.012, .legendGrey = 0.62, .legendLight = 0.5
};
constexpr Look embers {
    .capGrey = 0.012, .rimLight = 0.06, .legendGrey = 0.09, .legendLight = 0.14, .reflection = 0.02
};
// Shared by all the keys, whatever their lamp or design. It has no light of its own, but pressed()
// still adds a little.
constexpr Look disabled { .capGrey = 0.016, .legendGrey = 0.13, .reflection = 0.01 };

constexpr Looks toggle { { .capGrey = 0.045, .legendGrey = 0.72 }, flooded, embers };
// Plain and lit are the same here, so these keys look different only when dim or disabled.
constexpr Looks effect { ringed, ringed, embers };

// The pads carry live text: light on the drum pads, so these stay dark in the middle, and black on the Roll pad.
constexpr Looks drumPad { { .capGrey = 0.007, .rimLight = 0.26, .reflection = 0.008 },
                          { .capGrey = 0.004, .rimLight = 1.5, .floodLight = 0.025, .reflection = 0.008 },
                          { .capGrey = 0.007, .reflection = 0.008 } };
constexpr Looks rollPad { { .capGrey = 0.5, .floodLight = 0.08 },
                          { .capGrey = 0.12, .floodLight = 0.95 },
                          { .capGrey = 0.2 } };

struct KeyDesign
{
    Control control;
    Outline outline;
    Lamp lamp;
    Looks looks;
    const char* legend = "";
};

// One row for each key. A control that is to be drawn by backlitKey() needs a row here, as
// designOf() expects to find one.
constexpr auto designs = std::to_array<KeyDesign> ({
    { Control::quantizeButton, Outline::block, Lamp::ice, toggle, "QUANTIZE" },
    { Control::autoButton, Outline::block, Lamp::ice, toggle, "AUTO" },
    { Control::inputButton, Outline::block, Lamp::ice, toggle, "INPUT" },
    { Control::kzoneButton, Outline::block, Lamp::pads, toggle, "K-ZONE" },
    { Control::isolatorButton, Outline::block, Lamp::amber, effect, "ISOLATOR" },
    { Control::cutAddButton, Outline::block, Lamp::amber, effect, "CUT/ADD" },
    { Control::transRollButton, Outline::block, Lamp::amber, effect, "TRANS/\nROLL" },
    { Control::gateDriveButton, Outline::block, Lamp::amber, effect, "GATE/\nDRIVE" },
    { Control::rollButton, Outline::block, Lamp::pads, rollPad },
    { Control::kickButton, Outline::block, Lamp::pads, drumPad },
    { Control::snareButton, Outline::block, Lamp::pads, drumPad },
    { Control::clapButton, Outline::block, Lamp::pads, drumPad },
    { Control::hihatButton, Outline::block, Lamp::pads, drumPad },
    { Control::overDubButton, Outline::block, Lamp::red, toggle },
    { Control::holdButton, Outline::round, Lamp::pads, toggle, "HOLD" },
    { Control::bpfEchoButton, Outline::sceneKey, Lamp::rose, effect, "BPF\nECHO" },
    { Control::echoButton, Outline::sceneKey, Lamp::rose, effect, "ECHO" },
    { Control::noiseButton, Outline::sceneKey, Lamp::rose, effect, "NOISE" },
    { Control::spiralUpButton, Outline::sceneKey, Lamp::rose, effect, "SPIRAL\nUP" },
    { Control::reverbUpButton, Outline::sceneKey, Lamp::rose, effect, "REVERB\nUP" },
    { Control::hpfEchoButton, Outline::sceneKey, Lamp::cyan, effect, "HPF\nECHO" },
    { Control::lpfEchoButton, Outline::sceneKey, Lamp::cyan, effect, "LPF\nECHO" },
    { Control::crushEchoButton, Outline::sceneKey, Lamp::cyan, effect, "CRUSH\nECHO" },
    { Control::spiralDownButton, Outline::sceneKey, Lamp::cyan, effect, "SPIRAL\nDOWN" },
    { Control::reverbDownButton, Outline::sceneKey, Lamp::cyan, effect, "REVERB\nDOWN" },
    { Control::bank1Led, Outline::block, Lamp::pads, toggle, "1" },
    { Control::bank2Led, Outline::block, Lamp::pads, toggle, "2" },
    { Control::bank3Led, Outline::block, Lamp::pads, toggle, "3" },
    { Control::bank4Led, Outline::block, Lamp::pads, toggle, "4" },
    { Control::deleteButton, Outline::slim, Lamp::red, toggle, "DELETE" },
    { Control::muteButton, Outline::slim, Lamp::amber, toggle, "MUTE" },
});

// Neighbouring scene keys stand 47 pixels apart, and a click goes to any pixel that is not transparent: one key's
// halo has to end before the next key's face begins.
constexpr double sceneKeyRadius = 22;
// With keys 47 apart and a radius of 22, the next face begins 47 - 22 = 25 from this key's centre,
// so 24.4 leaves a gap of 0.6. A larger key or halo has to keep that sum in mind.
constexpr double sceneKeyHaloRadius = 24.4;

const KeyDesign& designOf (Control key)
{
    // The reference points into the constant table, so callers may keep it.
    return *std::ranges::find (designs, key, &KeyDesign::control);
}

Colour colourOf (Lamp lamp, const Theme& theme)
{
    const std::array colours {
        palette::amber, palette::rose, palette::cyan, palette::red, palette::ice, theme.padLight
    };
    // Only the pads' lamp follows the theme; the other five colours are the same in every skin.
    return colours[static_cast<std::size_t> (lamp)];
}

/** A pressed cap comes closer to its lamp: the light leaves its rim and gathers in the middle. */
Look pressed (Look look)
{
    look.capGrey *= 0.6;
    // Has to come before the rim is halved, because it takes its share from the full rim light.
    // For ringed, 0.012 * 0.42 + 1.15 * 0.045 + 0.05 gives about 0.107, up from 0.012. For flooded
    // the result falls from 0.8 to about 0.39. The fixed 0.05 gives even an unlit key a faint glow
    // under the finger.
    look.floodLight = look.floodLight * 0.42 + look.rimLight * 0.045 + 0.05;
    look.rimLight *= 0.5;
    look.reflection = 0;
    return look;
}

Finish capFinish (const Look& look, Colour lamp, const Box& cap)
{
    // Captures copies, because the finish is called after this function has returned and its
    // references may be gone.
    return [=] (Point p, double depth)
    {
        const auto fromCentre = p - cap.centre();
        // Dividing by width and height stretches the hot spot to the cap's proportions, so a wide
        // key gets an oval one.
        const auto hotSpot = bell (length ({ fromCentre.x / cap.width(), fromCentre.y / cap.height() }), 0.42);
        const auto rim = bell (depth - 0.9, 1.0);
        const auto light =
            look.rimLight * (rim + 0.2 * std::exp (-depth / 2.4)) + look.floodLight * (0.5 + 0.65 * hotSpot);
        // White light on top of the lamp's colour, as a bright lamp looks bleached at its hottest.
        // Squaring keeps it to strong lights: a rim light of 1.15 counts as 1.32, but one of 0.06
        // as just 0.0036.
        const auto heat =
            0.13 * look.rimLight * look.rimLight * rim * rim + 0.16 * look.floodLight * look.floodLight * hotSpot;
        const auto reflection =
            smoothRamp (0.03, -0.45, (fromCentre.y + 0.4 * fromCentre.x) / cap.height()) * smoothRamp (2, 3.2, depth);
        const auto grey = look.capGrey * (1.1 - 0.5 * ramp (cap.top, cap.bottom, p.y)) + look.reflection * reflection;

        // The factors lean slightly towards blue, which gives the dark cap a cool tone.
        return Material { .colour = Colour { 0.96f, 1.0f, 1.1f } * grey,
                          .gloss = 0.3f,
                          .glow = lamp * light + white * heat };
    };
}

void printLegend (Relief& relief, const KeyDesign& design, const Box& socket, const Ink& ink)
{
    const auto centre = socket.centre();
    Stencil legend (relief.area);
    // Legends of one character, the bank numbers, are set a little larger.
    const auto isNumber = std::string_view (design.legend).size() == 1;
    // A scene key is round, so text has less room above and below its middle line and gets the
    // wider margin. A disc of radius 22 leaves 44 - 12 = 32 for the text.
    const auto margin = design.outline == Outline::sceneKey ? 12 : 10;

    // This key shows a spot in place of lettering.
    if (design.control == Control::overDubButton)
        legend.spot (centre, 4);
    else
        legend.text (design.legend, centre,
                     { .capHeight = isNumber ? 7.0 : 6.0, .tracking = 0.3, .maxWidth = socket.width() - margin });

    relief.print (legend, ink);
}
} // namespace

Shape backlitKeySocket (Control key)
{
    const auto box = boxOf (key);

    switch (designOf (key).outline)
    {
        case Outline::sceneKey: return disc (box.centre(), sceneKeyRadius);
        case Outline::round: return pill (box.grown (-1));
        case Outline::slim: return pill (box.grown (-4, 0));
        // Serves the block outline, which has no case of its own.
        default: return roundedBox (box, 4.5);
    }
}

Relief backlitKey (const Order& order)
{
    const auto& design = designOf (order.row.control);
    // Pictures come in threes for each look, so the index must be below 12. Index 5 gives 5 / 3 =
    // 1, the lit look, and 5 % 3 = 2, pressed. The first two of each three come out alike.
    auto look = std::array { design.looks.plain, design.looks.lit, design.looks.dim, disabled }[order.index / 3];
    const auto isPressed = order.index % 3 == 2;
    const auto lamp = colourOf (design.lamp, order.theme);
    const auto socket = backlitKeySocket (design.control);
    // A pressed cap is drawn smaller, so more of the dark gap shows around it.
    const auto cap = socket.grown (isPressed ? -2.2 : -1.2);
    // Low keys get a narrower edge: a socket 18 high has 18 / 6 = 3, and from 24 upwards it stays
    // at 4.
    const auto edge = std::min (4.0, socket.bounds.height() / 6);

    if (isPressed)
        look = pressed (look);

    Relief relief (order.box());

    // Only scene keys stand close enough together to need the limit.
    if (design.outline == Outline::sceneKey)
        relief.haloLimit = disc (relief.area.centre(), sceneKeyHaloRadius);

    // The socket has to come first, since the cap is set into it and leaves just a ring of the gap
    // in view.
    relief.mould (socket, flat (-1.5), matte (palette::gap));
    relief.mould (cap, isPressed ? roundedEdge (-2.5, -3.2, 0.6 * edge) : roundedEdge (0, 0.55 * edge, edge),
                  capFinish (look, lamp, cap.bounds));
    // Printed last, so that it lies on the finished cap. It is placed by the socket, not the cap,
    // and so keeps its position and size when the key is pressed.
    printLegend (relief, design, socket.bounds, { white * look.legendGrey, lamp * look.legendLight });
    return relief;
}
} // namespace tvl::artwork
