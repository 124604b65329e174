#pragma once

#include "processor/BlockContext.h"
#include "timing/KzoneSequencer.h"

namespace tvl
{
/** Decides which K-ZONE tracks fire in a block. Audio thread only.

    The selected track repeats on the grid of the strip's held pad. With OverDub on, the same playing goes into the
    pattern recorder instead, and the recorder decides.
*/
class TriggerQuantiser
{
public:
    TriggerQuantiser (BeatClock&, KzoneSequencer&, RollStatus&);

    /** Advances the clock by one block and returns the block's triggers. */
    StepWord computeBeatTriggers (BlockContext&, double beatsPerBlock);

private:
    StepWord playPattern (BlockContext&, double beatsPerBlock);
    StepWord buildSequencerFlags (BlockContext&);
    void restSequencer (const BlockContext&);
    void countBlocksSinceOverDub (const BlockContext&);

    StepWord playLive (BlockContext&, double beatsPerBlock);
    StepWord collectEffectTriggers (const BlockContext&, Division);
    bool trackFires (const BlockContext&, Param track, Division);
    bool takePendingStart (Param track, Division);
    bool rollJoins (const BlockContext&);
    bool crossed (Param track, Division) const;

    BeatClock& beatClock;
    KzoneSequencer& kzoneSequencer;
    RollStatus& rollState;

    /** A start that came too late for one line waits for the next: by a touch, or by the Roll button. */
    bool padStartPending = false;
    bool rollStartPending = false;

    int overDubSettleCounter = 0;
};
} // namespace tvl
