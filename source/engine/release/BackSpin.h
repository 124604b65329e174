#pragma once

#include "dsp/Ramp.h"
#include "release/ReleaseControls.h"
#include "release/SpeedFilter.h"

namespace tvl
{
/** Throws the last two beats backwards, over and over, at up to eight times their speed, and lets them run down. */
struct BackSpinState
{
    enum class Motion
    {
        accelerating,
        braking,
        stopped
    };

    Motion motion = Motion::accelerating;
    float speed = 0.0f;

    /** Where the history stood when the lever was pulled. */
    int historyEnd = 0;

    int framesBack = 0;
    float carry = 0.0f;
    Ramp gate;
    SpeedFilter filter;
};

namespace ReleaseFx
{
void engage (BackSpinState&, const ReleaseHistory&, ReleaseTape&);
StereoBlock backSpin (BackSpinState&, const ReleaseControls&, const ReleaseHistory&, ReleaseTape&);
} // namespace ReleaseFx
} // namespace tvl
