/*
 * Describes each effect as data: a name and the moves on host parameters that bring it into play.
 * A Deck looks the parameters up by name and turns the moves into timed writes. A move that gives
 * no value or beat writes 1 at beat 0. The small builders serve families that share a pattern, and
 * the public functions group their results into the sets to be measured.
 */
#include "Effects.h"

namespace tvl::bench
{
namespace
{
using enum Move::Kind;

// The knobs move from beat 0, so they are already in motion when the button goes on at beat 0.5.
Effect isolate (std::string_view name, std::string_view button, float low, float mid, float high)
{
    return { name,
             { { set, button, 1.0f, 0.5 },
               { rock, "IsoLowVolume", low },
               { rock, "IsoMidVolume", mid },
               { rock, "IsoHiVolume", high } } };
}

Effect scene (std::string_view name, std::string_view button)
{
    return { name,
             { { set, button, 1.0f, 1.0 },
               { rock, "SceneVolume", 0.8f },
               { set, "Sub1Volume", 0.4f },
               { rock, "Sub2Volume", 0.8f } } };
}

/** At the lever's first position, each of the three lasts for the whole of the timed bars. */
Effect release (std::string_view name, std::string_view position)
{
    // The position is chosen at beat 0, but the lever moves only at beat 4, where the timed beats
    // begin.
    return { name, { { set, position }, { set, "ReleaseLever", 1.0f / 3.0f, leadInBeats } } };
}

// The button is held for a quarter beat from beat 1. At beat 2 the position is listed before the
// touch, and so is written first; the touch is never let go.
Effect roll()
{
    return { "Roll",
             { { set, "RollButton", 1.0f, 1.0 },
               { set, "RollButton", 0.0f, 1.25 },
               { set, "KzonePosition", 3.0f / 5.0f, 2.0 },
               { set, "KzoneTouch", 1.0f, 2.0 } } };
}

Effect pitch()
{
    return { "Pitch", { { rock, "PitchVolume", 0.9f } } };
}

Effect drums()
{
    return {
        "Drums",
        { { strike, "KickButton" }, { strike, "SnareButton" }, { strike, "ClapButton" }, { strike, "HihatButton" } }
    };
}

Effect sampler()
{
    auto moves = drums().moves;
    // The bank button goes in front because the pads' first writes are also at beat 0, and equal
    // beats keep their listed order.
    moves.insert (moves.begin(), { set, "BankLed1Button" });
    return { "Sampler", moves, true };
}
} // namespace

Effects isolateEffects()
{
    return { isolate ("Isolator", "IsolatorButton", 0.2f, 0.9f, 0.3f),
             isolate ("CutAdd", "CutAddButton", 1.0f, 1.0f, 1.0f),
             isolate ("TransRoll", "TransRollButton", 0.9f, 0.2f, 0.9f),
             isolate ("GateDrive", "GateDriveButton", 0.9f, 0.9f, 0.9f) };
}

Effects sceneEffects()
{
    return { scene ("BpfEcho", "BpfEchoButton"),       scene ("Echo", "EchoButton"),
             scene ("Noise", "NoiseButton"),           scene ("SpiralUp", "SpiralUpButton"),
             scene ("ReverbUp", "ReverbUpButton"),     scene ("HpfEcho", "HpfEchoButton"),
             scene ("LpfEcho", "LpfEchoButton"),       scene ("CrushEcho", "CrushEchoButton"),
             scene ("SpiralDown", "SpiralDownButton"), scene ("ReverbDown", "ReverbDownButton") };
}

Effects releaseEffects()
{
    return { release ("VinylBrake", "VinylBrakeSwitch"), release ("ReleaseEcho", "EchoSwitch"),
             release ("BackSpin", "BackSpinSwitch") };
}

Effects pitchedRoll()
{
    return { roll(), pitch() };
}

// The pitched sampler must stay last: the full-banks memory benchmark takes its case from the back
// of this list.
std::vector<Effects> kzoneCases()
{
    return { { roll() }, pitchedRoll(), { drums() }, { drums(), pitch() }, { sampler() }, { sampler(), pitch() } };
}
} // namespace tvl::bench
