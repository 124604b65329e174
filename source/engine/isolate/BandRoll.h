#pragma once

#include "dsp/Ramp.h"
#include "isolate/BandSplit.h"

namespace tvl
{
/** The Roll side of Trans/Roll for one band: it records from a transient on and repeats that on the 1/16-beat grid.

    Three taps loop the one recording at three lengths, so the knob can move between them without losing the beat.
*/
struct BandRoll
{
    struct Tap
    {
        int position = 0;
        int sixteenthsToRepeat = 0;

        /** Until its first repeat a tap has nothing to add to the live band. */
        bool hasRepeated = false;

        Fade fade;
        Ramp weight;
    };

    enum class Stage
    {
        idle,
        recording,
        recorded
    };

    Stage stage = Stage::idle;

    /** How far the recording runs behind the live band. */
    int lagFrames = 0;

    std::array<Tap, 3> taps;
    Ramp dryWeight { 1.0f };
};

namespace IsolateFx
{
/** Records from `onsetFramesAgo` before this block. The repeats are counted from the last line of the grid, or from
    the next one if `linesToWait` is 1. `lengths` is the band's max option, 0 to 2.
*/
void startRoll (BandRoll&, EffectRing&, int lengths, int onsetFramesAgo, int linesToWait);

/** For each line of the grid. */
void countSixteenth (BandRoll&, int lengths);

/** The band's block with the roll mixed in. `amount` is how far the knob is up, 0 to 119. */
StereoBlock playRoll (BandRoll&, EffectRing&, const BandSplit::History&, int amount);
} // namespace IsolateFx
} // namespace tvl
