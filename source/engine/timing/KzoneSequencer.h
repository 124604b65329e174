#pragma once

#include "timing/BeatClock.h"
#include "timing/StepBits.h"

namespace tvl
{
/** The pattern recorder behind OverDub: one looping bar of track hits and of the strip's pads. Audio thread only.

    The first event becomes the bar's downbeat. Wherever the pattern holds a pad, the tracks last hit repeat at that
    pad's division.
*/
class KzoneSequencer
{
public:
    static constexpr int stepsPerBeat = 32;
    static constexpr int numSteps = 4 * stepsPerBeat;

    struct Settings
    {
        PadDivisions padDivisions {};
        bool quantize = true;

        /** The tracks that a first touch of the strip repeats. */
        StepWord trackSelection = 0;

        /** Without its strip bits, the recorded pads are muted. */
        StepWord trackEnables = StepBits::all;

        /** The tracks that the pads may repeat. */
        StepWord outputMask = StepBits::all;
    };

    /** What one block played. */
    struct Playback
    {
        /** What the pad displays show. */
        StepWord displayed() const { return (read & ~StepBits::strip) | (played & StepBits::strip); }

        StepWord read = 0;   ///< The step that began in the block, if one did.
        StepWord played = 0; ///< The repeats that fell due, and the pad under the play head.
        StepWord output = 0; ///< Both together.
    };

    enum class PadChange
    {
        none = 0,
        toAnotherPad = 1,
        toNoPad = 2
    };

    /** Records this block's events and returns its triggers. The clock has already advanced. */
    StepWord process (StepWord flags, const Settings&, BeatClock&, RollStatus&);

    void endBlock() { previous = current; }

    /** The next process() begins a new pattern. */
    void stop() { state = State::idle; }

    /** Erases these bits from every step. */
    void clearPads (StepWord mask);

    /** How the pad that drives the roll changed in this block. */
    PadChange bankChangeKind (StepWord outputMask) const;

    const Playback& thisBlock() const { return current; }
    const Playback& lastBlock() const { return previous; }

private:
    enum class State
    {
        idle = 0,
        waiting = 1, ///< For the first event.
        running = 2
    };

    /** The play head, in steps from the start of the bar, and the grid that hits snap to. */
    struct Head
    {
        int step() const { return static_cast<int> (steps); }
        int lineAtOrBefore (double position) const { return static_cast<int> (position / gridSteps) * gridSteps; }
        int nearestLine() const { return lineAtOrBefore (steps + gridSteps / 2.0); }
        int nextLine() const { return lineAtOrBefore (steps + gridSteps); }

        double steps;
        int gridSteps;
    };

    /** Any step number, before the bar or after it, names a step of the bar. */
    StepWord& stepAt (int index) { return steps[static_cast<std::size_t> ((index % numSteps + numSteps) % numSteps)]; }

    void beginPattern (StepWord trackSelection);
    StepWord recordHit (StepWord bits, Head, RollStatus);
    StepWord recordBankHit (StepWord bits, Head, const BeatClock&);
    void writeStep (int index, StepWord bits, int gridSteps);
    StepWord readStep (Head, const BeatClock&, Division grid);
    void followHead (Head);
    StepWord playbackTriggers (StepWord flags, Head, const Settings&, const BeatClock&);
    void armPads (StepWord bits, Head);
    StepWord padsDue (Division, const BeatClock&) const;

    State state = State::waiting;
    std::array<StepWord, numSteps> steps {};
    bool empty = true;

    /** The line that is being recorded. The strip is written to it once. */
    int currentStep = 0;
    bool stepWritten = false;

    /** Hits that were heard live just before their line, which must not play them again in this pass. */
    StepWord latePads = 0;

    /** The tracks of the latest hit behind the play head. */
    StepWord lastPads = 0;

    /** For each repeating track, the beat of the bar from which its repeats count. */
    std::array<std::optional<double>, StepBits::numTracks> triggerPositions;

    Playback current, previous;
};
} // namespace tvl
