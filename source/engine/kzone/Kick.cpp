/*
 * Sums two triangles, the lower at 0.6 of the upper's frequency, lets a band-pass follow their
 * sweep, then adds decaying noise and removes DC. kickVoice() turns the knob into a Tuning once a
 * block, and playHalf() steps each envelope once per sixteen frames. Oscillator phases and filter
 * memory carry over in KickState from half to half.
 */
#include "kzone/Kick.h"

#include "kzone/Polynomial.h"

namespace tvl
{
KickState::KickState (DrumOptions sound)
    : options (sound),
      amplitude { 0.001f, sound.byDecay (0.29f, 0.44f, 0.76f) * (sound.gated ? 0.75f : 1.0f) },
      pitch { 0.001f, 0.343f * sound.byDecay (0.8f, 1.0f, 1.2f) },
      click { 0.001f, 0.15859f }
{
}

namespace KzoneFx
{
namespace
{
constexpr BiquadCoefficients dcBlocker { 0.99815053f, -1.9963011f, 0.99815053f, -1.9962976f, 0.99630445f };

struct Tuning
{
    float highHz, lowHz, bodyCap, clickLevel;
};

/** Turned down, the kick drops by less than the knob says and trades click for body, so that it keeps its punch. */
Tuning tuningOf (PitchKnob knob)
{
    constexpr float restHz = 49.91f, strikeHz = 6.0f * restHz;

    const float ratio = pitchCurve (knob);
    const float depth = static_cast<float> (drumStepsDown (knob) * (knob.rangeDown + 1)) / 12.0f;
    const bool lowered = ratio < 1.0f;

    // The lowered weights sum to 1, so both branches meet at the centre. An octave down (ratio
    // 0.5, depth 120) gives a lowHz of 29.7 rather than 25, a bodyCap of 0.348 and a clickLevel of
    // 0.02.
    return { .highHz = strikeHz * (lowered ? 0.4578f * ratio + 0.5422f : ratio),
             .lowHz = restHz * (lowered ? 0.8108f * ratio + 0.1892f : ratio),
             .bodyCap = 0.3f + 0.0004f * depth,
             .clickLevel = 0.04f - 0.00016666666f * depth };
}

float bodyLevel (DrumOptions options, float envelope)
{
    constexpr Polynomial<4> natural { 2.0260177, -1.8232481, 0.74984056, 0.04121411, 0.0 };

    // The gated factors are ratios of the release times, such as 0.44 / 0.29 = 1.517, so the
    // release falls at one slope for all three decays. As playHalf() caps the result, a longer
    // decay only lengthens the flat part.
    return options.gated ? 2.0f * envelope * options.byDecay (1.0f, 1.5172414f, 2.6206896f)
                         : static_cast<float> (natural (envelope));
}

void playHalf (KickState& kick, const Tuning& tuning, std::span<Frame> out)
{
    const float frequencyHz = curveA (envelopeStep (kick.pitch)) * (tuning.highHz - tuning.lowHz) + tuning.lowHz;
    const auto body = triangle16 (frequencyHz, kick.bodyPhase);
    const auto sub = triangle16 (0.6f * frequencyHz, kick.subPhase);
    const float level = std::min (bodyLevel (kick.options, envelopeStep (kick.amplitude)), tuning.bodyCap);

    for (int i = 0; i < halfBlockFrames; ++i)
        out[i] = (3.0f * sub[i] + 23.0f * body[i]) * level * 0.07227f;

    DspFilters::biquadStereo (out, out, bandpassCoefs (frequencyHz, 1.0f), kick.bandPass);

    const auto noise = noise16 (kick.noise);
    const float click = tuning.clickLevel * curveA (envelopeStep (kick.click));

    for (int i = 0; i < halfBlockFrames; ++i)
        out[i] = (out[i] + click * noise[i]) * 0.22387211f;

    DspFilters::biquadStereo (out, out, dcBlocker, kick.dcBlocker);
}
} // namespace

void kickVoice (KickState& kick, PitchKnob knob, StereoBlock& out)
{
    const auto tuning = tuningOf (knob);

    for (int half = 0; half < 2; ++half)
        playHalf (kick, tuning, halfOf (out, half));
}
} // namespace KzoneFx
} // namespace tvl
