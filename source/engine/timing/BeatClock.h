#pragma once

#include "timing/Division.h"
#include "timing/RollStatus.h"

namespace tvl
{
/** How far `beats` lies into a repeating stretch: from 0 to just below its length, before the song's start too. */
double wrapBeats (double beats, double length);

/** Musical time. Audio thread only.

    The position follows the host or runs free. A performance lays its own grid over it, whose downbeat is where the
    performance began. The roll has a second such grid, because it may join a performance that is under way.
*/
class BeatClock
{
public:
    /** Every division fits into this many beats, so nobody hears the position wrap. */
    static constexpr double cycleBeats = 96.0;

    /** How the last start met its grid. */
    enum class Direction
    {
        early = -1, ///< It waits for the next line.
        none = 0,
        late = 1 ///< It counts from the line just gone.
    };

    /** What the hand on the K-ZONE did in this block. */
    struct Gesture
    {
        bool touchStarted = false;
        bool positionChanged = false;
        bool quantize = false;
        bool rollSelected = false;
        bool hold = false;
        RollMode rollMode = RollMode::plain;
    };

    /** Moves on by one block. A step that no tempo could give, such as a host's loop, repeats the previous one. */
    void advance (double beats);

    /** The lines crossed so far are now in the past. */
    void endBlock() { lastBlockPosition = position; }

    double getPosition() const { return position; }

    /** Beats since the last line of the performance's grid. */
    double phase (Division division) const { return phaseAt (position, phaseOrigin, division); }
    double lastBlockPhase (Division division) const { return phaseAt (lastBlockPosition, phaseOrigin, division); }

    /** A line that this block's advance went over. A grid laid later in the block leaves it crossed, so that a loop
        that waits for a quarter beat, or the count of sixteenths, does not lose the line that has just gone by.
    */
    bool crossed (Division division) const
    {
        return phaseAt (advancedTo, advanceOrigin, division) < phaseAt (advancedFrom, advanceOrigin, division);
    }

    /** A line of the grid as it stands now, since the last block. A grid laid in this block has none behind it. */
    bool crossedOnThisGrid (Division division) const { return phase (division) < lastBlockPhase (division); }

    /** The same on the roll's grid. */
    double rollPhase (Division division) const { return phaseAt (position, crossingOrigin, division); }
    double lastBlockRollPhase (Division division) const
    {
        return phaseAt (lastBlockPosition, crossingOrigin, division);
    }
    bool crossedDivision (Division division) const { return rollPhase (division) < lastBlockRollPhase (division); }

    /** Starts both grids afresh if the gesture begins a performance, and re-arms a roll that is to record again. */
    void quantizeStartStop (const Gesture&, RollStatus&);

    /** Starts both grids at the nearest quarter beat, or without quantising at the nearest 1/32. */
    void alignToGrid (bool quantize);

    /** Starts the roll's grid as a touch would, but in step with the 1/32 lines of the performance. */
    void alignQuarterWithResidue (bool quantize);

    /** Starts the roll's grid as alignToGrid() would, again in step with the performance. */
    void alignEighthWithResidue (bool quantize);

    /** A tap: the downbeat is now. */
    void resetPhaseOrigin (RollStatus&, bool rollSelected, RollMode);

    /** Tells how the last start met its grid, once: only one track acts on it. */
    Direction takeDirection();
    bool startedLate() const { return direction == Direction::late; }

    /** A start that waited has reached its line. Touches just after that line belong to the same start. */
    void confirmStart() { lateStart = true; }

    /** Goes back to the top as the host's transport starts. What was nudged stays nudged. */
    void restart();

    /** Glides onto a host that is within a beat, and jumps to one that is further away. */
    void syncToHostPosition (double ppq, bool autoOn);

    /** One nudge of a millisecond, given in beats. A positive one holds the clock back. */
    void addNudge (double beats);

    /** Takes all nudges back. */
    void applyPendingShift();

    /** The sum of the nudges in hundredths of a beat. */
    int pendingShiftPercent() const { return shiftPercentOf (nudgeCount, millisecondBeats()); }

    /** The net number of nudges that have not yet been made good. */
    int getNudgeCount() const { return nudgeCount; }

    /** A millisecond at the pace of the last block, in beats: how far one nudge counts. 0 until the clock has moved. */
    double millisecondBeats() const;

    /** So many nudges of a millisecond this long are a whole beat, which is as good as none. */
    static bool isWholeBeat (int count, double millisecond);

    /** So many nudges of a millisecond this long, in hundredths of a beat: 0 for a whole beat or more. */
    static int shiftPercentOf (int count, double millisecond);

    /** By how many beats the last start was late. */
    double remainder = 0.0;

private:
    static double phaseAt (double beats, double origin, Division);

    double nudgeBeats() const;
    void recomputePhases();
    void alignToQuarterForward (bool quantize);
    void alignToQuarterBack (bool quantize);
    double chooseDownbeat (Division grid, double latestBeats, Direction ifLater);
    double chooseTouchDownbeat (bool quantize);
    double chooseNearestDownbeat (bool quantize);
    double chooseNow();
    void startGridsAt (double downbeat);
    void startRollGridAt (double downbeat);

    double unwrappedPosition = 0.0;
    double position = 0.0;
    double lastBlockPosition = 0.0;
    double beatsPerBlock = 0.0;

    /** The stretch that this block's advance went over, and where the performance's grid stood then. */
    double advancedFrom = 0.0, advancedTo = 0.0, advanceOrigin = 0.0;

    double phaseOrigin = 0.0;
    double crossingOrigin = 0.0;
    Direction direction = Direction::none;
    bool lateStart = false;

    /** Beats still to be held back, or to be jumped if negative. */
    double pendingNudge = 0.0;
    int nudgeCount = 0;
    bool followingHost = false;
};
} // namespace tvl
