/*
 * Makes one block of modulation from Sub2 in the shape that the held options name.
 * modulationSource lets the knob follow Sub2, nextWave runs one generator, and the wave is then
 * scaled by the depth. The generators carry their state from block to block, and the triangle and
 * the saw share one.
 */
#include "scene/Modulation.h"

#include "scene/SceneKnobs.h"

namespace tvl::SceneFx
{
namespace
{
constexpr float slowestPeriodFrames = 9600.0f;
constexpr float fastestPeriodFrames = 960.0f;

/** The oscillator fades in over Sub2's first steps; beyond them the knob only sets its speed. */
constexpr int fullDepthSteps = 40;

/** The edges of the saw, the square and the random steps take this long, so that they do not click. */
constexpr int edgeFrames = 128;
// A full edge goes from -1 to 1, a way of 2, in 128 frames.
constexpr float edgeSlope = 2.0f / edgeFrames;

/** While the bass's peak stands above a share of its usual level the envelope charges, otherwise it drains. */
struct Detector
{
    // These work per frame: peakDecay and release are factors, attack is the share of the
    // remaining way to 1 that the envelope covers, and threshold scales the usual level.
    float peakDecay, threshold, attack, release;
    bool inverted;
};

constexpr Detector filterDetector { 0.9996678f, 0.41356975f, 0.0024430808f, 0.99962056f, false };
constexpr Detector crushDetector { 0.99983f, 0.5444f, 0.01f, 0.9998722f, true };

float periodFramesAt (int knob)
{
    // The period, not the frequency, is linear in the knob: half-way it is 5280 frames, only about
    // 9 Hz on a scale from 5 to 50.
    return slowestPeriodFrames + (fastestPeriodFrames - slowestPeriodFrames) * static_cast<float> (knob) / knobSpan;
}

/** Returns each frame's share of a cycle. */
MonoBlock followKnob (int& knob, int sub2Volume)
{
    const int target = std::max (sub2Volume - knobOff, 0);
    MonoBlock cyclesPerFrame;

    if (knob == target)
    {
        cyclesPerFrame.fill (1.0f / periodFramesAt (knob));
        return cyclesPerFrame;
    }

    for (auto& cycles : cyclesPerFrame)
    {
        // The cap keeps the period from falling below 960 frames.
        knob = std::min (stepTowards (knob, target), knobSpan);
        cycles = 1.0f / periodFramesAt (knob);
    }

    return cyclesPerFrame;
}

MonoBlock triangleWave (Triangle& triangle, MonoBlock cyclesPerFrame)
{
    // One cycle climbs 2 and falls 2, so the slope is 4 per cycle: with a period of 960 frames, 1
    // / 240 per frame.
    for (auto& value : cyclesPerFrame)
        value = triangle.next (4.0f * value, 4.0f * value);

    return cyclesPerFrame;
}

MonoBlock sawWave (Triangle& triangle, MonoBlock cyclesPerFrame)
{
    for (auto& value : cyclesPerFrame)
        value = triangle.next (edgeSlope, 2.0f * value);

    return cyclesPerFrame;
}

MonoBlock squareWave (ModulationState::Square& square, int periodFrames)
{
    MonoBlock wave;

    for (auto& value : wave)
    {
        const float slope = square.framesIntoCycle > periodFrames / 2 ? -edgeSlope : edgeSlope;
        value = square.value = std::clamp (square.value + slope, -1.0f, 1.0f);

        if (++square.framesIntoCycle > periodFrames)
            square.framesIntoCycle = 0;
    }

    return wave;
}

MonoBlock randomWave (ModulationState::Random& random, int periodFrames)
{
    MonoBlock wave;

    for (int half = 0; half < 2; ++half)
    {
        // Draws fall on half-block borders only, so a period is rounded up to whole half blocks.
        if (random.framesSinceDraw >= periodFrames)
        {
            random.target = random.source.next();
            random.step = (random.target - random.value) / edgeFrames;
            random.glideFramesLeft = edgeFrames;
            random.framesSinceDraw = 0;
        }

        for (auto& value : halfOf (wave, half))
            value = random.value += random.step;

        // The count meets 0 exactly only if edgeFrames is a multiple of halfBlockFrames. Landing
        // on the target then removes the rounding errors of the summed steps.
        if (random.glideFramesLeft > 0 && (random.glideFramesLeft -= halfBlockFrames) == 0)
        {
            random.value = random.target;
            random.step = 0.0f;
        }

        random.framesSinceDraw += halfBlockFrames;
    }

    return wave;
}

MonoBlock pumpingWave (ModulationState::Follower& follower, const SideChain& bass, const Detector& detector)
{
    auto& [level, peak, envelope] = follower;

    if (bass.level != level.target())
    {
        level.jumpTo (level.target());
        level.moveTo (bass.level);
    }

    const auto levels = level.nextBlock();
    MonoBlock wave;

    for (int i = 0; i < blockFrames; ++i)
    {
        peak = peak < bass.envelope[i] ? bass.envelope[i] : peak * detector.peakDecay;
        // Charging covers a share of what is left to 1: from 0.5, an attack of 0.01 leads to
        // 0.505.
        envelope = peak > levels[i] * detector.threshold ? detector.attack + envelope - detector.attack * envelope
                                                         : envelope * detector.release;
        wave[i] = detector.inverted ? 1.0f - envelope : envelope;
    }

    // Decay by factors alone would shrink these into denormal numbers, which can be slow to
    // compute with.
    for (auto* decaying : { &peak, &envelope })
        if (*decaying < 1.0e-10f)
            *decaying = 0.0f;

    return wave;
}

MonoBlock nextWave (ModulationState& modulation, const SceneControls& controls, const MonoBlock& cyclesPerFrame)
{
    const auto periodFrames = static_cast<int> (periodFramesAt (modulation.knob));

    switch (controls.options.sub2Shape)
    {
        case ModulationShape::triangle: return triangleWave (modulation.triangle, cyclesPerFrame);
        case ModulationShape::saw: return sawWave (modulation.triangle, cyclesPerFrame);
        case ModulationShape::square: return squareWave (modulation.square, periodFrames);
        case ModulationShape::random: return randomWave (modulation.random, periodFrames);
        case ModulationShape::sideChain: break;
    }

    return pumpingWave (modulation.follower, controls.sideChain,
                        controls.effect == SceneEffect::crushEcho ? crushDetector : filterDetector);
}
} // namespace

void modulationSource (ModulationState& modulation, const SceneControls& controls)
{
    if (controls.request != controls.effect)
        return;

    // The knob must move even when Sub2 sets the resonance, since sweepAndEcho reads it for the
    // resonance share.
    const auto cyclesPerFrame = followKnob (modulation.knob, controls.sub2Volume);

    if (controls.options.sub2SetsResonance)
        return;

    const bool pumps = controls.options.sub2Shape == ModulationShape::sideChain;
    // An oscillator at knob 10 has a depth of 10 / 40 = 0.25, while the pumping envelope needs the
    // whole span for full depth.
    const float depth = progress (modulation.knob, 0, pumps ? knobSpan : fullDepthSteps);
    modulation.output = nextWave (modulation, controls, cyclesPerFrame);

    for (auto& value : modulation.output)
        value *= depth;
}
} // namespace tvl::SceneFx
