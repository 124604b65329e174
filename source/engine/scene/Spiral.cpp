/*
 * Feeds the input into a feedback loop read at a gliding delay, then pitches what comes out and
 * adds an echo. The state's knob, clip level and head are brought up to date first, because the
 * rest of the block is computed from them. The repeats are then read, joined to the input,
 * clipped, filtered and pushed back into the line, and the same block goes on to the output. The
 * level of that output in turn affects where later blocks clip.
 */
#include "scene/Spiral.h"

#include "scene/SceneKnobs.h"

namespace tvl::SceneFx
{
namespace
{
using Loop = SpiralState::Loop;

constexpr BiquadCoefficients inputLowPass { 0.2928749f, 0.5857498f, 0.2928749f, 0.0f, 0.1714996f }; // 12 kHz
constexpr BiquadCoefficients outputLowPass { 0.14199542f, 0.28399083f, 0.14199542f, -0.19833817f, -0.23368017f };

/** The loop's first frames hold the settling of its filters, and are never repeated. */
constexpr int settlingFrames = 484;

constexpr float outputLift = 1.3f;
constexpr float outputGainLagFrames = 2.0f * engineRateHz;
constexpr float echoLevel = 0.70794576f;

bool isSpiral (SceneEffect effect)
{
    return effect == SceneEffect::spiralUp || effect == SceneEffect::spiralDown;
}

void start (SpiralState& state, SpiralType type, int knob, int delayFrames)
{
    state.line.restart();
    // Everything not named here falls back to its default, so filters, clip level, fill gate and
    // history share begin afresh. The output gain starts on its target, since from 0 it would take
    // seconds to arrive.
    state.loop = { .knob = knob,
                   .mix = Ramp (firstQuarter (knob)),
                   .delay = { static_cast<double> (delayFrames) },
                   .outputGain = SpiralLaws::outputGain (type, delayFrames, SpiralLaws::loopGain (type, knob, false)) };
    startPitch (state.pitch, type);
}

StereoBlock readLoop (Loop& loop, const DelayLine& line, int targetFrames)
{
    constexpr int longestWaitInLoops = 8;

    const auto repeats = readGliding (loop.delay, line);
    // The head has already moved for this block. The cap matters when a long head is bound for a
    // short loop: at 4,800 frames with a target of 240, the wait is 1,920 frames and not 5,284.
    const int framesNeeded =
        std::min (static_cast<int> (loop.delay.frames) + settlingFrames, longestWaitInLoops * targetFrames);
    // Once open at all, the gate stays open, even if the head then travels to a delay the line
    // does not yet hold.
    const bool isFilled = loop.fillGate.value() > 0.0f || line.holds (framesNeeded);
    return scaled (repeats, loop.fillGate.nextBlock (isFilled));
}

/** A twin of the loop's head plays the history, so a turn of the knob bends these repeats too and never cuts them. */
StereoBlock readHistory (SpiralDelay head, const DelayLine& history)
{
    head.wobble = {};
    return readGliding (head, history);
}

void blendWithHistory (Fade& historyShare, StereoBlock& repeats, const StereoBlock& earlier, bool loopIsReady)
{
    if (loopIsReady)
        historyShare.fadeOut();

    const auto shares = historyShare.nextBlock();
    historyShare.endBlock();

    for (int i = 0; i < blockFrames; ++i)
        repeats[i] = crossfade (repeats[i], earlier[i], shares[i]);
}

/** The new input together with what comes round again. */
StereoBlock gather (SpiralState& state, const DelayLine& history, const SceneControls& controls, int delayFrames,
                    const StereoBlock& input)
{
    auto& loop = state.loop;
    const auto mix = loop.mix.glideThroughBlock (firstQuarter (loop.knob));

    auto fresh = scaled (scaled (input, controls.inputFade), mix);
    DspFilters::biquadStereo (fresh, fresh, inputLowPass, loop.inputFilter);

    // The copy must be taken before readLoop moves the head, so that both readers follow the same
    // path through this block.
    const auto head = loop.delay;
    auto repeats = readLoop (loop, state.line, delayFrames);

    // The history has never been through the mix, whereas the loop's repeats were scaled on their
    // way in.
    if (loop.historyShare.value() > 0.0f)
        blendWithHistory (loop.historyShare, repeats, scaled (readHistory (head, history), mix),
                          state.line.holds (delayFrames + settlingFrames - blockFrames));

    add (fresh, repeats);
    return fresh;
}

void closeLoop (SpiralState& state, SpiralType type, float loopGain, StereoBlock& block)
{
    for (auto& frame : block)
        frame = frame.clipped (state.loop.clipLevel.value());

    DspFilters::biquadSeries (block, block, SpiralLaws::loopFilters (type), state.loop.filters);
    // Only the copy that goes round again takes the loop gain; the block itself goes on to the
    // output without it. Even a gain of 1.5 is held by the clip on the next pass.
    state.line.push (scaled (block, loopGain));
}

void shapeOutput (Loop& loop, float gainTarget, StereoBlock& block)
{
    DspFilters::biquadStereo (block, block, outputLowPass, loop.outputFilter);
    scale (block, walkBlock (loop.outputGain, (gainTarget - loop.outputGain) / outputGainLagFrames));
    scale (block, outputLift);
    loop.clipLevel.hearOutput (block);
}
} // namespace

EffectOutput spiral (SpiralState& state, EchoCoreState& core, const DelayLine& history, const SceneControls& controls,
                     const StereoBlock& input)
{
    const auto type = SpiralLaws::typeOf (controls.effect == SceneEffect::spiralUp, controls.options.center,
                                          controls.options.sub2Type);
    const int delayFrames = SpiralLaws::delayMs (type, controls.sceneVolume, controls.beatMs) * framesPerMs;
    auto& loop = state.loop;

    if (controls.starting)
        start (state, type, controls.sceneVolume, delayFrames);

    if (controls.requestIsFresh && isSpiral (controls.request))
        loop.clipLevel.resumeFromOutput();

    loop.knob = stepTowards (loop.knob, controls.sceneVolume);
    // A start leaves the clip level at 0, so it must hear the input before closeLoop clips, or the
    // first block would be silenced.
    loop.clipLevel.hearInput (input, controls.beatMs);
    steerDelay (loop.delay, type, delayFrames, controls.beatMs * framesPerMs);

    const float loopGain = SpiralLaws::loopGain (type, loop.knob, controls.ringingOut);
    auto repeats = gather (state, history, controls, delayFrames, input);
    closeLoop (state, type, loopGain, repeats);
    // The gain is matched to where the head now is, not to its target, so it keeps step with the
    // glide.
    shapeOutput (loop, SpiralLaws::outputGain (type, loop.delay.frames, loopGain), repeats);

    auto sound = shiftPitch (state.pitch, type, controls.sub2Volume, repeats);
    add (sound, scaled (echoCore (core, controls, sound), echoLevel));

    return { scaled (sound, controls.wet), { .amount = type.isUp ? 1.0f : sinkingDryGain (loop.knob) } };
}
} // namespace tvl::SceneFx
