/*
 * Turns the music into a reverb tail, block by block, and says how much dry signal to keep. The
 * input is faded, levelled and filtered, then passes the comb network, the tone filter and the
 * output gains. The room does not jump with the knobs: it glides step by step, and a new step
 * begins only when the last glide is over. ReverbState carries this between blocks, so a starting
 * block sets it up before anything reads it.
 */
#include "scene/Reverb.h"

#include "scene/ReverbLaws.h"
#include "scene/SceneKnobs.h"

namespace tvl::SceneFx
{
namespace
{
/** ReverbDown's input. With this pole the first section also lifts the lows by 2.3 dB. */
constexpr FirstOrderCoefficients softenedHighs { 0.56582624f, 0.56582624f, -0.1316525f };
constexpr FirstOrderCoefficients highPass80Hz { 0.9947912f, -0.9947912f, -0.9895825f };

// Size and time types come from the options taken at the start, so the room's laws hold for a
// whole run; only the tone type is followed live.
ReverbType typeFor (const SceneControls& controls)
{
    return { controls.effect == SceneEffect::reverbUp, static_cast<ReverbType::Sizes> (controls.options.center),
             static_cast<ReverbType::Times> (controls.options.sub1Times[0]) };
}

Room roomAhead (const ReverbState& state, ReverbType type)
{
    return { ReverbLaws::sizeFactor (type, state.steering.sizeNext),
             ReverbLaws::reverbSeconds (type, state.steering.sub1Knob, state.input.knob) };
}

float levelAhead (const ReverbState::Steering& steering, ReverbType type)
{
    return ReverbLaws::outputLevel (type, steering.sub1Knob, steering.sizeNext);
}

void start (ReverbState& state, ReverbType type, const SceneControls& controls)
{
    const int knob = controls.sceneVolume;

    state.input = { knob, Ramp (firstQuarter (knob)) };
    // Both size steps begin at the knob, so no glide is pending. levelAhead and roomAhead read
    // these fields and input.knob, which is why they are filled in first.
    state.steering = { .sizeKnob = knob, .sizeNext = knob, .sub1Knob = controls.sub1Volume };
    state.steering.level.jumpTo (levelAhead (state.steering, type));
    state.tone = { controls.liveOptions.sub2Type, controls.sub2Volume };
    startNetwork (state.network, roomAhead (state, type));
}

StereoBlock shapeInput (ReverbState::Input& input, ReverbType type, int sizeKnob, const SceneControls& controls,
                        StereoBlock block)
{
    input.knob = stepTowards (input.knob, controls.sceneVolume);
    const auto mix = input.mix.glideThroughBlock (firstQuarter (input.knob));
    const float gain = ReverbLaws::inputGain (type, sizeKnob);

    for (int i = 0; i < blockFrames; ++i)
        block[i] *= gain * controls.inputFade[i] * mix[i];

    if (type.isUp)
    {
        DspFilters::biquadStereo (block, block, ReverbLaws::preFilter (type, input.knob), input.preFilter);
        scale (block, ReverbLaws::preFilterGain (input.knob));
    }
    else
    {
        DspFilters::firstOrderStereo (block, block, softenedHighs, input.lowPass);
        DspFilters::firstOrderStereo (block, block, highPass80Hz, input.highPass);
    }

    return block;
}

/** The further the room is behind the knob, the quicker its steps. */
void stepSize (ReverbState& state, ReverbType type, int sceneVolume)
{
    constexpr int slowestGlideBlocks = 14, quickestGlideBlocks = 10;

    auto& steering = state.steering;
    // steer calls this only when the two differ, so the count is never negative. One step to go
    // asks for 14 blocks, five or more for 10.
    const int stepsAfterThis = std::abs (sceneVolume - steering.sizeKnob) - 1;
    const int wantedBlocks = std::max (slowestGlideBlocks - stepsAfterThis, quickestGlideBlocks);

    steering.sizeNext = stepTowards (steering.sizeKnob, sceneVolume);
    // Moves by one block per step: from 60 the first glide takes 59 blocks, the next 58, until the
    // wanted count is reached.
    steering.glideBlocks = stepTowards (steering.glideBlocks, wantedBlocks);
    steering.level.restartTo (levelAhead (steering, type));
    glideTo (state.network, roomAhead (state, type), steering.glideBlocks);
}

/** A tail needs seconds to build up or die down to a new time, so the level that offsets it moves as slowly. */
void stepTime (ReverbState& state, ReverbType type, int sub1Volume)
{
    constexpr int dyingDownBlocks = 2000;
    const int buildingUpBlocks = type.isUp ? 1500 : 2600;

    auto& steering = state.steering;
    // Compared before sub1Knob moves, or the last step down would count as building up.
    const int levelBlocks = sub1Volume < steering.sub1Knob ? dyingDownBlocks : buildingUpBlocks;

    steering.sub1Knob = stepTowards (steering.sub1Knob, sub1Volume);
    steering.level.restartTo (levelAhead (steering, type), levelBlocks);
    glideTo (state.network, roomAhead (state, type), rampBlocks);
}

void steer (ReverbState& state, ReverbType type, const SceneControls& controls)
{
    // A glide under way is never retargeted. Afterwards the depth knob goes first, so Sub1 waits
    // until the size has caught up.
    if (state.network.glideBlocksLeft > 0)
        return;

    if (state.steering.sizeKnob != controls.sceneVolume)
        stepSize (state, type, controls.sceneVolume);
    else if (state.steering.sub1Knob != controls.sub1Volume)
        stepTime (state, type, controls.sub1Volume);
}

/** A new filter type is taken in a dip of the output, while the tail rings on behind it. */
void shapeTone (ReverbState::Tone& tone, const SceneControls& controls, StereoBlock& block)
{
    tone.knob = stepTowards (tone.knob, controls.sub2Volume);
    DspFilters::biquadSeries (block, block, ReverbLaws::toneFilter (tone.filterType, tone.knob), tone.filter);

    if (tone.filterType != controls.liveOptions.sub2Type)
        tone.fade.fadeOut();

    scale (block, ReverbLaws::toneGain (tone.knob));
    scale (block, tone.fade.nextBlock());

    // At the bottom of the dip the new type starts with cleared filter memory, which belonged to
    // other coefficients; the knob's step is kept.
    if (tone.fade.endBlock())
    {
        tone = { controls.liveOptions.sub2Type, tone.knob };
        tone.fade.fadeInFromSilence();
    }
}
} // namespace

EffectOutput reverb (ReverbState& state, const SceneControls& controls, const StereoBlock& input)
{
    const auto type = typeFor (controls);
    auto& steering = state.steering;

    if (controls.starting)
        start (state, type, controls);

    // Has to come before steer, which would otherwise measure from the old step and take the same
    // one again.
    if (state.network.glideBlocksLeft == 0)
        steering.sizeKnob = steering.sizeNext;

    const auto fed = shapeInput (state.input, type, steering.sizeKnob, controls, input);
    // Follows shapeInput, whose input.knob enters the reverb time: when the knob falls from 4 to
    // 3, this very step already gets the 8 second limit.
    steer (state, type, controls);

    auto tail = reverberate (state.network, fed, type.isUp);
    shapeTone (state.tone, controls, tail);
    scale (tail, steering.level.nextBlock());
    scale (tail, controls.wet);

    return { tail, { .amount = type.isUp ? 1.0f : sinkingDryGain (state.input.knob) } };
}
} // namespace tvl::SceneFx
