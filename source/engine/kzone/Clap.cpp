/*
 * Makes a clap out of one noise source. The noise is band-passed and then split into a bright and
 * a dark part, each with its own envelope; at first a sawtooth shapes the bright part instead.
 * Filters, envelopes and noise carry over between half blocks and calls.
 */
#include "kzone/Clap.h"

namespace tvl
{
ClapState::ClapState (DrumOptions sound)
    : options (sound),
      hands { 0.016f, sound.byDecay (0.14f, 0.24f, 0.44f) * (sound.gated ? 0.65f : 1.0f) },
      room { 0.016f, sound.byDecay (0.7f, 1.25f, 2.0f) * (sound.gated ? 0.3f : 1.0f) }
{
}

namespace KzoneFx
{
namespace
{
constexpr float outputLevel = 0.39810717f; // -8 dB

constexpr float squared (float x)
{
    return x * x;
}

/** A falling sawtooth with a period of 11 ms. */
float nextBurst (float& burst)
{
    const float level = burst;
    // It takes 528 steps to fall below zero, so 1488 frames hold two whole periods and 432 frames
    // of a third.
    burst -= 0.0018958333f;

    if (burst < 0.0f)
        burst = 1.0f;

    return level;
}

void shape (ClapState& clap, const HalfBlock& bright, const HalfBlock& dark, std::span<Frame> out)
{
    // The envelopes also advance during the bursts, though they aren't heard until those are over.
    const float hands = envelopeStep (clap.hands), room = envelopeStep (clap.room);
    // With hands at 0.5, a gated clap gets 0.8 * 0.5 = 0.4, and an open one 0.8 * 0.0625 = 0.05.
    const float brightLevel = 0.8f * (clap.options.gated ? hands : squared (squared (hands)));
    const float darkLevel = clap.options.gated ? 0.2f * squared (room) : 0.075f * squared (squared (room));

    for (int i = 0; i < halfBlockFrames; ++i)
    {
        const auto frame = clap.burstFramesLeft > 0 ? nextBurst (clap.burst) * bright[i]
                                                    : darkLevel * dark[i] + brightLevel * bright[i];
        out[i] = frame.clipped (0.21887161f) * outputLevel;
    }

    clap.burstFramesLeft -= halfBlockFrames;
}
} // namespace

void clapVoice (ClapState& clap, PitchKnob knob, StereoBlock& out)
{
    const float ratio = pitchCurve (knob);
    const auto bandPass = bandpassCoefs (870.0f * ratio, 0.7f);
    const auto highPass = highpassCoefs (800.0f * ratio, 0.7f);
    const auto lowPass = firstOrderLowpassCoefs (800.0f * ratio);

    for (int half = 0; half < 2; ++half)
    {
        HalfBlock band, bright, dark;
        DspFilters::biquadStereo (noise16 (clap.noise), band, bandPass, clap.bandPass);
        DspFilters::biquadStereo (band, bright, highPass, clap.highPass);
        DspFilters::firstOrderStereo (band, dark, lowPass, clap.lowPass);
        shape (clap, bright, dark, halfOf (out, half));
    }
}
} // namespace KzoneFx
} // namespace tvl
