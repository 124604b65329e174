/*
 * Renders a drum hit from two pitched triangles and filtered noise, two half blocks per call. The
 * constructor sets the envelopes from the options. Each half block then steps them once and moves
 * on the phases, noise and filter memories in SnareState, so a state serves one hit and its blocks
 * must be rendered in order.
 */
#include "kzone/Snare.h"

namespace tvl
{
SnareState::SnareState (DrumOptions sound)
    : options (sound),
      wires { 0.001f, sound.byDecay (0.32f, 0.49f, 0.78f) * (sound.gated ? 0.44f : 1.0f) },
      tone { 0.001f, 0.15f * sound.byDecay (1.0f, 1.25f, 1.5f) },
      pitch { 0.001f, 0.035f }
{
}

namespace KzoneFx
{
namespace
{
constexpr float outputLevel = 0.12589253f; // -18 dB

HalfBlock shell (SnareState& snare, float ratio)
{
    const float strike = envelopeStep (snare.pitch);
    // The fourth power makes the drop steep: a strike of 1 doubles the pitch, while 0.5 leaves it
    // only a sixteenth above rest.
    const float bend = 1.0f + strike * strike * strike * strike;
    const float restHz = 168.2f * ratio;

    const auto low = triangle16 (restHz * bend, snare.lowPhase);
    // The 84.8 Hz gap does not follow the ratio: at ratio 2 the triangles rest at 336.4 and 421.2
    // Hz.
    const auto high = triangle16 ((restHz + 84.8f) * bend, snare.highPhase);
    const auto lowOctave = rectify16 (low), highOctave = rectify16 (high);
    const float level = std::min (1.3f * curveB (envelopeStep (snare.tone)), 1.0f);

    HalfBlock out;

    for (int i = 0; i < halfBlockFrames; ++i)
        out[i] = ((high[i] + low[i]) * 0.8f + (highOctave[i] + lowOctave[i]) * 0.6f) * level * 1.3f;

    DspFilters::biquadStereo (out, out, bandpassCoefs (restHz * bend, 2.0618556f), snare.bandPass);
    return out;
}

float nextWiresLevel (SnareState& snare)
{
    const float level = envelopeStep (snare.wires);
    // A gated level stays flat at 0.66 until the envelope falls below about 0.396.
    return std::min (1.6667f * (snare.options.gated ? level : curveB (level)), 0.66f);
}
} // namespace

void snareVoice (SnareState& snare, PitchKnob knob, StereoBlock& out)
{
    const float ratio = pitchCurve (knob);
    const auto gentleLowPass = firstOrderLowpassCoefs (9000.0f * ratio);
    const auto highPass = firstOrderHighpassCoefs (10000.0f * ratio);
    const auto steepLowPass = lowpassCoefs (9000.0f * ratio, 1.0f);

    for (int half = 0; half < 2; ++half)
    {
        auto wires = noise16 (snare.noise);
        DspFilters::firstOrderStereo (wires, wires, gentleLowPass, snare.gentleLowPass);
        DspFilters::firstOrderStereo (wires, wires, highPass, snare.highPass);
        DspFilters::biquadStereo (wires, wires, steepLowPass, snare.steepLowPass);

        const float wiresLevel = nextWiresLevel (snare);
        const auto tone = shell (snare, ratio);

        for (int i = 0; i < halfBlockFrames; ++i)
            halfOf (out, half)[i] = (wiresLevel * wires[i] + tone[i]).clipped (0.7943282f) * outputLevel;
    }
}
} // namespace KzoneFx
} // namespace tvl
