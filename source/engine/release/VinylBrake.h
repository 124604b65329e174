#pragma once

#include "release/ReleaseControls.h"
#include "release/SpeedFilter.h"

namespace tvl
{
/** Records from the pull of the lever, and plays that back ever slower until it stands. */
struct VinylBrakeState
{
    float speed = 1.0f;
    int readPosition = 0;
    float fraction = 0.0f;
    bool recording = true;
    SpeedFilter filter;
};

namespace ReleaseFx
{
void engage (VinylBrakeState&, ReleaseTape&);
StereoBlock vinylBrake (VinylBrakeState&, const ReleaseControls&, ReleaseTape&, const StereoBlock& bus);
} // namespace ReleaseFx
} // namespace tvl
