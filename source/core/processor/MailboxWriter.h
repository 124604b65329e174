#pragma once

#include "processor/RollTrigger.h"

namespace tvl
{
/** What the musical side has decided for one block. */
struct BlockCues
{
    /** The tracks that their grid, the pattern or a loop fires. */
    StepWord triggers = 0;

    RollCue roll;
    bool rollWindow = false;
    bool sixteenthCrossed = false;
};

/** Tells the engine everything that it needs for a block. Audio thread only. */
class MailboxWriter
{
public:
    void fillParameterMailbox (ParameterMailbox&, SlotTempoMailbox&, const BlockContext&, const BlockCues&);

private:
    void writeScene (ParameterMailbox&, const BlockContext&);

    /** An effect that was switched off keeps its options while it rings out. */
    SceneEffect lastScene = SceneEffect::none;
};
} // namespace tvl
