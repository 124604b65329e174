#pragma once

#include "processor/BlockContext.h"
#include "timing/BeatClock.h"

namespace tvl
{
/** How long a slot lasts at this tempo once it is rounded to quarter beats, in whole milliseconds. */
double slotLengthMs (const SlotInfo&, double bpm);

/** Keeps the synced samples of the active bank looping: a lane for each pad starts its sample again when its time is
    up, and blinks the pad on its beats. Audio thread only.
*/
class SamplerLanes
{
public:
    /** Once for each block, after the clock has advanced. Returns the tracks whose samples start now. */
    StepWord process (const BlockContext&, const BeatClock&);

    /** Whatever is looping starts again in the next block. */
    void restartLoops() { lastBank.reset(); }

private:
    struct Lane
    {
        /** Waits for the next quarter beat. */
        bool armed = false;
        std::int64_t framesPlayed = 0;
    };

    bool startOnGrid (const BlockContext&, const BeatClock&, int pad);
    bool loop (const BlockContext&, const SlotInfo&, int pad, bool newBank);

    std::array<Lane, numPads> lanes;
    std::optional<int> lastBank;
};
} // namespace tvl
