#pragma once

#include "processor/BlockContext.h"
#include "processor/RollDebounce.h"
#include "timing/KzoneSequencer.h"

namespace tvl
{
/** What the beat roll is to do in one block. */
struct RollCue
{
    RollCode code = RollCode::none;

    /** For a jump: how far into the recording. */
    int triggerDelayMs = 0;

    /** For a start just after its line: the recording begins that long ago. */
    std::optional<int> lateMs {};
};

/** Turns the Roll track's triggers into the cues that start, repeat and release the beat roll. Audio thread only.

    A roll starts a recording and goes back to its beginning on every line of the pad's grid. When the pad changes,
    a plain roll jumps to where the new pad would be by now, and a slip roll records afresh. A divide roll spreads
    the first bar of its recording over the repeats.
*/
class RollTrigger
{
public:
    RollTrigger (BeatClock&, const KzoneSequencer&, RollStatus&, MicrosecondClock);

    /** Once for each block, after the clock has advanced. */
    RollCue process (const BlockContext&, StepWord triggers);

    /** A divide roll is still recording its first bar. */
    bool isInFirstBar (const BlockContext&);

private:
    RollCue decideTrigger (const BlockContext&, StepWord triggers);
    RollCue start (const BlockContext&);
    RollCue repeat (RollCode);
    RollCue release();

    RollCue followStrip (const BlockContext&, Division, bool fires);
    bool takePadChange (const BlockContext&, Division);
    bool isLetGo (const BlockContext&) const;

    RollCue followPattern (const BlockContext&, StepWord triggers);
    RollCue plainPatternStep (const BlockContext&, Division, bool fires);
    RollCue slipPatternStep (const BlockContext&, Division, StepWord triggers);
    KzoneSequencer::PadChange patternPadChange (const BlockContext&) const;

    RollCue divideStep (const BlockContext&, Division, bool fires, bool newPad);
    RollCue followNewSettings (const BlockContext&, StepWord triggers);
    RollCue quantiseToDivision (const BlockContext&, Division) const;
    RollCue jumpToSlice (const BlockContext&, Division, double beatsIntoSlice) const;
    double phaseInBeat (Division) const;

    BeatClock& beatClock;
    const KzoneSequencer& kzoneSequencer;
    RollStatus& rollState;
    RollDebounce debounce;

    /** The finger has moved to another pad, and the roll has yet to follow. */
    bool padChanged = false;
    std::optional<double> rollStartPosition;
};
} // namespace tvl
