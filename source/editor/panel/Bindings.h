/*
 * Pairs parameters with the panel's controls in constant tables, split by how a control behaves:
 * latching, momentary or turned. controlOf() searches all of them for a parameter's control, while
 * isBoundIn() tells whether a parameter is in one given table. Both compare the parameter alone,
 * so the order of rows matters only if a parameter appears twice.
 */
#pragma once

#include "parameters/Param.h"
#include "skin/LayoutRow.h"

#include <span>

/** Which control stands for which parameter, wherever that is one to one. */
namespace tvl
{
// The tables fill this by position, so the parameter has to stay the first member.
struct Binding
{
    Param id;
    Control control;
};

/** A click switches these on or off. */
inline constexpr auto latchingKeys = std::to_array<Binding> ({
    { Param::quantize, Control::quantizeButton },
    { Param::autoTempo, Control::autoButton },
    { Param::input, Control::inputButton },
    { Param::kzone, Control::kzoneButton },
    { Param::isolator, Control::isolatorButton },
    { Param::cutAdd, Control::cutAddButton },
    { Param::transRoll, Control::transRollButton },
    { Param::gateDrive, Control::gateDriveButton },
    { Param::overDub, Control::overDubButton },
    { Param::hold, Control::holdButton },
    { Param::bpfEcho, Control::bpfEchoButton },
    { Param::echo, Control::echoButton },
    { Param::noise, Control::noiseButton },
    { Param::spiralUp, Control::spiralUpButton },
    { Param::reverbUp, Control::reverbUpButton },
    { Param::hpfEcho, Control::hpfEchoButton },
    { Param::lpfEcho, Control::lpfEchoButton },
    { Param::crushEcho, Control::crushEchoButton },
    { Param::spiralDown, Control::spiralDownButton },
    { Param::reverbDown, Control::reverbDownButton },
    { Param::bank1, Control::bank1Led },
    { Param::bank2, Control::bank2Led },
    { Param::bank3, Control::bank3Led },
    { Param::bank4, Control::bank4Led },
    { Param::deleteButton, Control::deleteButton },
    { Param::muteButton, Control::muteButton },
});

/** These are on for as long as they are held. */
inline constexpr auto momentaryKeys = std::to_array<Binding> ({
    { Param::tap, Control::tapButton },
    { Param::bankShift, Control::bankButton },
    { Param::roll, Control::rollButton },
    { Param::kick, Control::kickButton },
    { Param::snare, Control::snareButton },
    { Param::clap, Control::clapButton },
    { Param::hihat, Control::hihatButton },
});

inline constexpr auto knobs = std::to_array<Binding> ({
    { Param::isoLow, Control::isolateLowRotary },
    { Param::isoMid, Control::isolateMidRotary },
    { Param::isoHi, Control::isolateHiRotary },
    { Param::sceneVolume, Control::sceneRotary },
    { Param::kzoneLevel, Control::kzoneLevelRotary },
    { Param::pitch, Control::pitchRotary },
    { Param::sub1, Control::sub1Rotary },
    { Param::sub2, Control::sub2Rotary },
});

// Empty for a parameter that is in none of the tables, so callers must be ready for that.
constexpr std::optional<Control> controlOf (Param id)
{
    // The arrays differ in length and therefore in type; as spans they fit into one list.
    for (auto table : std::initializer_list<std::span<const Binding>> { latchingKeys, momentaryKeys, knobs })
        if (const auto found = std::ranges::find (table, id, &Binding::id); found != table.end())
            return found->control;

    return std::nullopt;
}

// Passing a table asks about behaviour: Param::kick is found in momentaryKeys but not in
// latchingKeys.
constexpr bool isBoundIn (std::span<const Binding> table, Param id)
{
    return std::ranges::find (table, id, &Binding::id) != table.end();
}
} // namespace tvl
