#pragma once

#include "ParameterMailbox.h"
#include "release/BackSpin.h"
#include "release/ReleaseEcho.h"
#include "release/VinylBrake.h"

namespace tvl
{
/** The last family in the chain: an effect that takes the place of the signal for as long as the lever is pulled. */
struct ReleaseState
{
    ReleaseEffect current = ReleaseEffect::none;
    ReleaseControls controls;

    /** From the signal to the effect. */
    Gate wet;

    /** Of the whole output, while the switch is moved under a pulled lever. */
    Fade fade;

    ReleaseEchoState echo;
    VinylBrakeState brake;
    BackSpinState spin;

    ReleaseHistory history;
    ReleaseTape tape;
};

namespace ReleaseFx
{
void reset (ReleaseState&);
void process (ReleaseState&, const ParameterMailbox&, StereoBlock& bus);
} // namespace ReleaseFx
} // namespace tvl
