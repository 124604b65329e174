/*
 * Turns the knob's position and ranges into a playback rate for the roll and the samples, or into
 * a frequency factor for the drums. The rate is linear in speed downwards and exponential upwards,
 * around a dead band from 124 to 131; the drums use fitted cubics around a wider one.
 * pitchRequest() also takes the side being played, so that a voice passes through unpitched sound
 * before it changes sides.
 */
#include "kzone/PitchLaw.h"

#include "dsp/Knob.h"
#include "kzone/Polynomial.h"

namespace tvl
{
// The clamps keep both ranges inside the twelve-entry tables that they index, whatever the mailbox
// holds.
PitchKnob::PitchKnob (const ParameterMailbox& controls)
    : position (std::clamp (controls[Word::pitchVolume], 0, knobMaximum)),
      rangeDown (std::clamp (controls[Word::pitchMinus], 0, numRanges - 1)),
      rangeUp (std::clamp (controls[Word::pitchPlus], 0, numRanges - 1))
{
}

namespace KzoneFx
{
namespace
{
template <typename Entry>
using ByRange = std::array<Entry, PitchKnob::numRanges>;

constexpr int centreLow = 124, centreHigh = 131;

/** Rate units for each step of the knob. Downwards they come off the speed; upwards they are parts of an octave. */
constexpr ByRange<int> unitsDown { 15, 29, 42, 54, 66, 77, 88, 98, 107, 116, 124, 132 };
constexpr ByRange<int> unitsUp { 16, 32, 50, 69, 88, 109, 132, 155, 180, 206, 234, 264 };
// At the widest range, 124 steps down take 132 * 124 / 32736 = 0.5 off the speed, and 124 steps up
// add 264 * 124 / 32736 = 1 octave: half and double speed.
constexpr float rateUnit = 1.0f / 32736.0f;

constexpr int drumCentreLow = 120, drumCentreHigh = 135;

/** Cubics that follow the equal-tempered curve from the knob's bottom to its centre... */
constexpr ByRange<Polynomial<3>> curvesDown { {
    { 1.804238e-11, 1.0931259e-07, 0.0004543367, 0.9438743 },
    { 1.4013803e-10, 4.1229421e-07, 0.00085768354, 0.8908987 },
    { 4.5921075e-10, 8.9408479e-07, 0.0012143578, 0.84089643 },
    { 1.0569562e-09, 1.463048e-06, 0.0015283682, 0.79370052 },
    { 2.0047672e-09, 2.1505311e-06, 0.0018034354, 0.74915355 },
    { 3.3645773e-09, 2.9106452e-06, 0.0020430102, 0.70710677 },
    { 5.1896802e-09, 3.7200514e-06, 0.0022502923, 0.66741991 },
    { 7.5254567e-09, 4.557769e-06, 0.002428246, 0.62996054 },
    { 1.0410067e-08, 5.4049951e-06, 0.0025796159, 0.59460354 },
    { 1.3875093e-08, 6.2449312e-06, 0.0027069428, 0.56123102 },
    { 1.7946114e-08, 7.0626324e-06, 0.0028125758, 0.52973157 },
    { 2.2643274e-08, 7.8448566e-06, 0.0028986854, 0.5 },
} };

/** ...and from its centre to its top. */
constexpr ByRange<Polynomial<3>> curvesUp { {
    { 1.911672e-11, 1.1581234e-07, 0.000481353, 1.0 },
    { 1.5729891e-10, 4.6278478e-07, 0.00096271717, 1.0 },
    { 5.4609539e-10, 1.0394681e-06, 0.0014441229, 1.0 },
    { 1.3316814e-09, 1.8433249e-06, 0.0019256233, 1.0 },
    { 2.6760405e-09, 2.8706152e-06, 0.0024072973, 1.0 },
    { 4.7582294e-09, 4.1162743e-06, 0.0028892527, 1.0 },
    { 7.7757338e-09, 5.5737792e-06, 0.0033716289, 1.0 },
    { 1.1945918e-08, 7.2350076e-06, 0.0038546, 1.0 },
    { 1.7507579e-08, 9.0900812e-06, 0.0043383795, 1.0 },
    { 2.4722604e-08, 1.1127203e-05, 0.0048232237, 1.0 },
    { 3.387775e-08, 1.3332476e-05, 0.005309436, 1.0 },
    { 4.5286548e-08, 1.5689713e-05, 0.0057973708, 1.0 },
} };
} // namespace

PitchMode sideOf (PitchKnob knob)
{
    if (knob.position < centreLow)
        return PitchMode::down;

    return knob.position > centreHigh ? PitchMode::up : PitchMode::centre;
}

PitchRequest pitchRequest (PitchKnob knob, PitchMode mode)
{
    const auto side = sideOf (knob);
    // If the mode is down and the knob jumps to 200, the request is unpitched with knobSide up.
    // nextPitchMix() sets the mode to centre once that has settled, and only then does the upward
    // rate come through.
    const bool changingSides = mode != PitchMode::centre && mode != side;

    if (changingSides || (knob.position > centreLow && knob.position < centreHigh))
        return { {}, true, side };

    // From the centre, a knob at exactly 124 or 131 gives a pitched request with a step of 0, as
    // the test above leaves out both ends.
    if (knob.position <= centreLow)
    {
        const int units = unitsDown[knob.rangeDown] * (centreLow - knob.position);
        return { { .faster = false, .step = static_cast<float> (units) * rateUnit }, false, side };
    }

    const int units = unitsUp[knob.rangeUp] * (knob.position - centreHigh);
    return { { .faster = units > 0, .step = std::exp2 (static_cast<float> (units) * rateUnit) - 1.0f }, false, side };
}

float pitchCurve (PitchKnob knob)
{
    if (knob.position <= drumCentreLow)
        return static_cast<float> (curvesDown[knob.rangeDown](knob.position));

    // The floor of 0 makes the factor exactly 1 from 121 to 135. With the octave ranges it is 0.5
    // at position 0 and just under 2 at 255.
    return static_cast<float> (curvesUp[knob.rangeUp](std::max (knob.position - drumCentreHigh, 0)));
}

int drumStepsDown (PitchKnob knob)
{
    return std::max (drumCentreLow - knob.position, 0);
}
} // namespace KzoneFx
} // namespace tvl
