#pragma once

#include "dsp/DspFilters.h"
#include "dsp/Ramp.h"
#include "dsp/Ring.h"

namespace tvl
{
/** Schroeder's reverb: five combs side by side, whose left and right sides feed each other, then two allpasses.

    When the room changes its size the combs' lengths slide, and the tail slides in pitch with them.
*/
struct ReverbNetwork
{
    /** A value for each side, on its way to a target. */
    struct Glide
    {
        Frame value, target, step;
    };

    /** Longer than the longest comb in the largest room. */
    using CombLine = StereoRing<8192>;
    using AllpassLine = StereoRing<2048>;

    struct Comb
    {
        CombLine line;
        Glide lengthFrames, gain;
        FirstOrderState damping;
    };

    std::array<Comb, 5> combs;
    std::array<AllpassLine, 2> allpasses;
    int glideBlocksLeft = 0;
    int framesFilled = 0;
    Gate wakeGate; ///< Opens the combs once their lines are full, so that the tail does not set in with a click.
};

namespace SceneFx
{
struct Room
{
    float sizeFactor;
    float reverbSeconds;
};

/** The network is silent for the next quarter of a second, while fresh input replaces what its lines held. */
void startNetwork (ReverbNetwork&, Room);

void glideTo (ReverbNetwork&, Room, int blocks);

/** With `dampsLows`, rumble is kept out of the combs' feedback. */
StereoBlock reverberate (ReverbNetwork&, const StereoBlock& input, bool dampsLows);

/** Reads a block whose delay drifts by whole frames, and leaves `lengthFrames` where the drift ends. */
StereoBlock modulatedRead (const ReverbNetwork::CombLine&, ReverbNetwork::Glide& lengthFrames);
} // namespace SceneFx
} // namespace tvl
