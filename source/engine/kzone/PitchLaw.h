#pragma once

#include "ParameterMailbox.h"
#include "dsp/Varispeed.h"

namespace tvl
{
/** The pitch knob, 0 to 255, and how far it reaches either way: 0 for one semitone, up to 11 for an octave. */
struct PitchKnob
{
    static constexpr int numRanges = 12;

    explicit PitchKnob (const ParameterMailbox& controls);

    int position, rangeDown, rangeUp;
};

/** The side of the knob on which the roll and the samples are playing. To change sides they pass through the centre,
    where they fall back into time.
*/
enum class PitchMode
{
    down,
    centre,
    up
};

/** What the knob asks of the roll or of a sample. */
struct PitchRequest
{
    VarispeedRate rate;
    bool unpitched = true;

    /** Where the knob really is, whichever side is being played. */
    PitchMode knobSide = PitchMode::centre;
};

namespace KzoneFx
{
PitchMode sideOf (PitchKnob);

/** For the roll and the samples. */
PitchRequest pitchRequest (PitchKnob, PitchMode);

/** For the drums: the factor on all their frequencies. */
float pitchCurve (PitchKnob);

/** For the drums: how many steps the knob is turned down from the dead band around its centre. */
int drumStepsDown (PitchKnob);
} // namespace KzoneFx
} // namespace tvl
