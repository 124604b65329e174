/*
 * Mixes the roll and the pads into one output block, and works out how far the input must give
 * way. process() runs the roll first because the level targets read the playing and playedLive
 * flags that it sets; duckInput() reads them too, so it must come after. The roll and the pads
 * share pitchMode.
 */
#include "kzone/KzoneFx.h"

#include "kzone/Levels.h"

namespace tvl::KzoneFx
{
namespace
{
float rollTarget (const RollState& roll, const ParameterMailbox& controls)
{
    if (! controls.isOn (Word::rollEnabled))
        return 0.0f;

    const int knob = controls[Word::kzoneLevelVolume];
    return roll.playedLive ? padLevel (knob) : repeatLevel (knob);
}

float duckTarget (const RollState& roll, const ParameterMailbox& controls)
{
    if (! roll.playing || ! controls.isOn (Word::rollEnabled))
        return 1.0f;

    // While the roll passes the input on, the two add up to exactly the input, even where the knob boosts.
    const int knob = controls[Word::kzoneLevelVolume];
    // At the top of the knob padLevel() is 1.995, so the input's gain goes to -0.995 and the sum
    // is still 1.
    return roll.playedLive ? 1.0f - padLevel (knob) : duckedLevel (knob);
}
} // namespace

void reset (KzoneState& kzone)
{
    kzone.tape.history.clear();
    kzone.roll = {};
    kzone.rollLevel = {};
    kzone.pitchMode = PitchMode::centre;
    kzone.inputDuck.jumpTo (1.0f);

    // Clearing the pads would lose this pointer, so it is saved first. With no sampler playing,
    // offerSamples() then adopts it at once.
    const auto* samples = kzone.pads.offeredSamples;
    kzone.pads = {};
    offerSamples (kzone.pads, samples);
}

StereoBlock process (KzoneState& kzone, const ParameterMailbox& controls, const SlotTempoMailbox& tempos,
                     const StereoBlock& in)
{
    StereoBlock out {};
    const bool rolling = rollAndPitch (kzone.roll, kzone.tape, kzone.pitchMode, controls, in, out);

    kzone.rollLevel.moveTo (rollTarget (kzone.roll, controls));
    const auto levels = kzone.rollLevel.nextBlock();

    if (rolling)
        scale (out, levels);

    playPads (kzone.pads, kzone.pitchMode, controls, tempos, out);
    return out;
}

void duckInput (KzoneState& kzone, const ParameterMailbox& controls, StereoBlock& input)
{
    kzone.inputDuck.moveTo (duckTarget (kzone.roll, controls));
    scale (input, kzone.inputDuck.nextBlock());
}
} // namespace tvl::KzoneFx
