#pragma once

#include "dsp/Ramp.h"
#include "release/ReleaseControls.h"

#include <optional>

namespace tvl
{
/** Captures one echo's length of the moment and repeats it. Moving the lever re-spaces the repeats. */
struct ReleaseEchoState
{
    /** Each area stops capturing when its own length is full. */
    struct Area
    {
        int captureFrames;
        Gate gate {};
    };

    std::array<Area, numLeverAreas> areas { { { 20000 }, { 10000 }, { 5000 } } };
    std::optional<int> capturedArea;

    int latchedMs = 0;
    int framesSinceEngaged = 0;
    Gate gain, lengthGate;
    Ramp feedback;
};

namespace ReleaseFx
{
void engage (ReleaseEchoState&, const ReleaseControls&);
StereoBlock echo (ReleaseEchoState&, const ReleaseControls&, ReleaseTape&, const StereoBlock& bus);
} // namespace ReleaseFx
} // namespace tvl
