/*
 * Builds each block of a hit in two halves: four pulse waves are summed and high-passed, noise is
 * mixed in, each under its own envelope, and a second high-pass then takes the whole block.
 * Phases, envelopes and filter memory live in HihatState, so the same state must be carried from
 * block to block until hasDecayed().
 */
#include "kzone/Hihat.h"

namespace tvl
{
// The metal's release is derived from the hiss's, so hiss must stay declared before metal. Medium
// and ungated gives 0.3 s of hiss and 0.236 s of metal, so hasDecayed() need only watch the hiss.
HihatState::HihatState (DrumOptions sound)
    : options (sound),
      hiss { 0.002f, sound.byDecay (0.18f, 0.3f, 0.56f) * (sound.gated ? 0.45f : 1.0f) },
      metal { 0.002f, 0.7875f * hiss.releaseSeconds }
{
}

namespace KzoneFx
{
namespace
{
/** -7 dB, and a decibel either way to even out the loudness of the shortest and the fullest settings. */
float outputLevel (DrumOptions options)
{
    return 0.4466836f
           * (options.gated ? options.byDecay (1.0f, 0.8912509f, 0.8912509f)
                            : options.byDecay (1.1220185f, 1.0f, 1.0f));
}

HalfBlock pulses (HihatState& hihat, float ratio)
{
    HalfBlock sum {};

    for (std::size_t partial = 0; partial < hihat.phases.size(); ++partial)
    {
        const auto pulse = pulse16 (HihatState::partialsHz[partial] * ratio, hihat.phases[partial]);

        for (int i = 0; i < halfBlockFrames; ++i)
            sum[i] += pulse[i];
    }

    return sum;
}

float nextLevel (HihatState& hihat, DrumEnvelope& envelope)
{
    const float level = envelopeStep (envelope);

    if (hihat.options.gated)
        return level;

    // The gain of 1.3 with the cap at 1 holds the top flat until curveC() falls below 0.77.
    return std::min (1.3f * (hihat.hiss.attacking ? level : curveC (level)), 1.0f);
}
} // namespace

void hihatVoice (HihatState& hihat, PitchKnob knob, StereoBlock& out)
{
    const float ratio = pitchCurve (knob);
    const auto metalHighPass = highpassCoefs (3360.0f * ratio, 1.2f);
    const auto outputHighPass = highpassCoefs (6400.0f * ratio, 0.851f);

    for (int half = 0; half < 2; ++half)
    {
        auto metal = pulses (hihat, ratio);
        DspFilters::biquadStereo (metal, metal, metalHighPass, hihat.metalHighPass);

        const auto hiss = noise16 (hihat.noise);
        const float hissLevel = 0.15f * nextLevel (hihat, hihat.hiss);
        const float metalLevel = 0.162f * nextLevel (hihat, hihat.metal);

        for (int i = 0; i < halfBlockFrames; ++i)
            halfOf (out, half)[i] = (hissLevel * hiss[i] + metalLevel * metal[i]) * outputLevel (hihat.options);
    }

    DspFilters::biquadStereo (out, out, outputHighPass, hihat.outputHighPass);
}
} // namespace KzoneFx
} // namespace tvl
