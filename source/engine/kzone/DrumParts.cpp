/*
 * Supplies the parts that drum voices are built from: an envelope, shaping curves, noise and
 * waveforms, and filter designs. The sources fill half a block and the envelope steps once per
 * half block, so a voice uses them twice per block. Phase, noise and envelope state belong to the
 * caller and are updated through references; the other results depend on the arguments alone.
 */
#include "kzone/DrumParts.h"

#include "dsp/FilterDesign.h"
#include "kzone/Polynomial.h"

namespace tvl::KzoneFx
{
namespace
{
// The phase is wrapped by at most one subtraction per frame, so the frequency has to lie between
// zero and the engine rate.
HalfBlock oscillate (float frequencyHz, float& phase, auto waveform)
{
    const float step = frequencyHz / engineRateHz;
    HalfBlock out;

    for (auto& frame : out)
    {
        frame = Frame::mono (waveform (phase));
        phase += step;

        if (phase > 1.0f)
            phase -= 1.0f;
    }

    return out;
}

/** The poles that the three second-order shapes share. */
struct Resonance
{
    Resonance (float frequencyHz, float q)
        : cosine (cosineOfHz (frequencyHz)), alpha (sineOfHz (frequencyHz) / (2.0 * q))
    {
    }

    // Dividing by 1 + alpha makes the leading feedback coefficient 1, so it needn't be stored. The
    // last two values are the remaining feedback coefficients.
    BiquadCoefficients withZeros (double b0, double b1, double b2) const
    {
        const double norm = 1.0 / (1.0 + alpha);
        const auto stored = [norm] (double coefficient) { return static_cast<float> (coefficient * norm); };

        return { stored (b0), stored (b1), stored (b2), stored (-2.0 * cosine), stored (1.0 - alpha) };
    }

    /** Fits of the sine and cosine of the angle that a frequency turns in one frame. */
    static constexpr Polynomial<6> sineOfHz {
        -6.320099e-27, 4.5646244e-22, -1.5541413e-18, -3.6437837e-13, -2.7656447e-11, 1.3092834e-4, 0.0
    };
    // The coefficients run from the highest power down to the constant, here the cosine of 0.
    static constexpr Polynomial<6> cosineOfHz {
        -1.835634e-27, -1.784012e-22, 1.4848693e-17, -1.873275e-14, -8.50557e-9, -7.011961e-8, 1.0
    };

    double cosine, alpha;
};

// Leaves out the tangent that a bilinear design usually applies. For 800 Hz at 48000 Hz the angle
// is 0.05236 and its tangent 0.05241, so a low corner hardly moves.
FilterDesign::Corner unwarped (float frequencyHz)
{
    return { std::numbers::pi * frequencyHz / engineRateHz };
}
} // namespace

float envelopeStep (DrumEnvelope& envelope)
{
    const auto shareOf = [] (float seconds) { return halfBlockFrames / (seconds * engineRateHz); };

    if (envelope.attacking)
    {
        // Gives the value from before the step. The call that takes the accumulator past 1 goes on
        // below and returns the first step of the release, not 1 itself.
        envelope.level = envelope.accumulator;
        envelope.accumulator += shareOf (envelope.attackSeconds);

        if (envelope.accumulator <= 1.0f)
            return envelope.level;

        envelope.attacking = false;
        envelope.level = 1.0f;
    }

    return envelope.level = std::max (envelope.level - shareOf (envelope.releaseSeconds), 0.0f);
}

float curveA (float level)
{
    constexpr Polynomial<5> curve { 89.1129, -250.22426, 264.47946, -124.14239, 21.773087, 0.0 };
    // The polynomial is only usable above the cut-off, where it climbs from about 0.01 to 1.
    // Further down it rises again, to about 1.13 at a level of 0.2, and would bring the sound back
    // in the tail.
    return level < 0.66834f ? 0.0f : static_cast<float> (curve (level));
}

float curveB (float level)
{
    constexpr Polynomial<6> curve { 6.9004927, -13.952015, 11.694312, -4.3664837, 0.74739414, -0.024448263, 0.0 };
    // Close to zero the negative linear term wins and the polynomial dips below zero, so low
    // levels are cut off.
    return level <= 0.05f ? 0.0f : static_cast<float> (curve (level));
}

float curveC (float level)
{
    constexpr Polynomial<6> curve { 7.015723, -15.844939, 15.959221, -7.762783, 1.6584932, -0.02741946, 0.0 };
    // The same dip near zero is removed by the clamp here, without a fixed cut-off.
    return std::max (static_cast<float> (curve (level)), 0.0f);
}

HalfBlock noise16 (NoiseSource& noise)
{
    HalfBlock out;

    for (auto& frame : out)
        frame = Frame::mono (noise.next());

    return out;
}

HalfBlock triangle16 (float frequencyHz, float& phase)
{
    // Both ends of the period are at -1, so the wrap of the phase makes no step.
    return oscillate (frequencyHz, phase, [] (float p) { return p <= 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p; });
}

HalfBlock pulse16 (float frequencyHz, float& phase)
{
    // A quarter at 0.75 and three quarters at -0.25 average to zero, so the pulse has no offset.
    return oscillate (frequencyHz, phase, [] (float p) { return p < 0.25f ? 0.75f : -0.25f; });
}

HalfBlock rectify16 (HalfBlock signal)
{
    for (auto& frame : signal)
        frame = Frame::mono (frame.peak() - 0.5f);

    return signal;
}

BiquadCoefficients bandpassCoefs (float frequencyHz, float q)
{
    const Resonance poles (frequencyHz, q);
    // These zeros block 0 Hz and half the engine rate, and the gain at the centre is 1 whatever
    // the q.
    return poles.withZeros (poles.alpha, 0.0, -poles.alpha);
}

BiquadCoefficients highpassCoefs (float frequencyHz, float q)
{
    const Resonance poles (frequencyHz, q);
    const double gain = 1.0 + poles.cosine;
    // The three terms add up to zero, so a constant offset is removed.
    return poles.withZeros (gain / 2.0, -gain, gain / 2.0);
}

BiquadCoefficients lowpassCoefs (float frequencyHz, float q)
{
    const Resonance poles (frequencyHz, q);
    const double gain = 1.0 - poles.cosine;
    // The terms add up to twice the gain, as the feedback side does at 0 Hz, so low frequencies
    // pass at unity.
    return poles.withZeros (gain / 2.0, gain, gain / 2.0);
}

FirstOrderCoefficients firstOrderLowpassCoefs (float frequencyHz)
{
    return FilterDesign::firstOrderLowPass (unwarped (frequencyHz));
}

FirstOrderCoefficients firstOrderHighpassCoefs (float frequencyHz)
{
    return FilterDesign::firstOrderHighPass (unwarped (frequencyHz));
}
} // namespace tvl::KzoneFx
