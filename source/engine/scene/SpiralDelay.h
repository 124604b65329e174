#pragma once

#include "dsp/Ramp.h"
#include "scene/DelayLine.h"
#include "scene/SpiralLaws.h"
#include "scene/Triangle.h"

namespace tvl
{
/** The read head of the spiral's loop. It travels to a new delay like a tape head, bending the pitch on its way. */
struct SpiralDelay
{
    double frames = 0.0;
    float rate = 0.0f; ///< The delay's change per frame.
    float rateStep = 0.0f;

    /** A frame either way, over 40 s, so that a standing loop never quite stands still. */
    Triangle wobble {};

    /** The last fraction of a frame on arrival, given up gradually so that the head does not land with a tick. */
    Ramp slack {};
};

namespace SceneFx
{
/** Sets the head's course for the next block: fast while it is a beat away, and ever slower as it comes near. */
void steerDelay (SpiralDelay&, SpiralType, int targetFrames, int beatFrames);

StereoBlock readGliding (SpiralDelay&, const DelayLine&);
} // namespace SceneFx
} // namespace tvl
