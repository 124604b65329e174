#include "timing/KzoneSequencer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tvl
{
namespace
{
/** The pad is a number, so two of them cannot be merged bit by bit: the second replaces the first. */
StepWord merged (StepWord word, StepWord over)
{
    return (StepBits::padOf (over) ? word & ~StepBits::padNumber : word) | over;
}
} // namespace

StepWord KzoneSequencer::process (StepWord flags, const Settings& settings, BeatClock& clock, RollStatus& rollState)
{
    if (state == State::idle)
    {
        beginPattern (settings.trackSelection);
        rollState = RollStatus::idle;
    }

    if (state == State::waiting && flags != 0)
    {
        clock.alignToGrid (settings.quantize);
        state = State::running;
    }

    const auto grid = recordingGrid (settings.quantize);
    const Head head { clock.phase (Division::bar) * stepsPerBeat, static_cast<int> (beatsOf (grid) * stepsPerBeat) };

    // A hit is heard from its button; the tracks that a first touch starts can only be heard from here.
    const bool isHit = (flags & StepBits::tracks) != 0;
    const StepWord behindHead = isHit ? recordHit (flags, head, rollState) : recordBankHit (flags, head, clock);
    current.read = readStep (head, clock, grid) | (isHit ? 0 : behindHead);

    followHead (head);
    current.output = merged (current.read, playbackTriggers (flags, head, settings, clock));

    if ((behindHead & StepBits::roll) != 0 && rollState == RollStatus::idle)
    {
        clock.remainder = clock.phase (grid);
        current.output |= StepBits::roll | StepBits::lateStart;
    }

    if ((settings.trackEnables & StepBits::strip) == 0)
        current.output &= ~StepBits::strip;

    if (std::ranges::all_of (steps, [] (StepWord step) { return step == 0; }))
        stop();

    return current.output;
}

void KzoneSequencer::beginPattern (StepWord trackSelection)
{
    clearPads (StepBits::all);
    empty = true;
    currentStep = 0;
    stepWritten = false;
    latePads = 0;
    lastPads = trackSelection;
    state = State::waiting;
}

void KzoneSequencer::clearPads (StepWord mask)
{
    for (auto& step : steps)
        step &= ~mask;

    for (int track = 0; track < StepBits::numTracks; ++track)
        if ((mask & (StepBits::track (track) | StepBits::strip)) != 0)
            triggerPositions[track].reset();
}

/** Returns the tracks if their line has already gone by. */
StepWord KzoneSequencer::recordHit (StepWord bits, Head head, RollStatus rollState)
{
    const int line = head.nearestLine();
    stepAt (line) = merged (stepAt (line), bits);
    empty = false;

    if (line <= head.steps)
        return bits & StepBits::tracks;

    // An idle roll is not heard live: it waits for its line.
    latePads |= rollState == RollStatus::idle ? bits & ~StepBits::roll : bits;
    return 0;
}

/** Returns the tracks that a first touch started on a line that has already gone by. */
StepWord KzoneSequencer::recordBankHit (StepWord bits, Head head, const BeatClock& clock)
{
    if (! StepBits::padOf (bits))
        return 0;

    if (! std::exchange (empty, false))
    {
        writeStep (head.nextLine(), bits, head.gridSteps);
        return 0;
    }

    armPads (lastPads, head);
    writeStep (0, bits | lastPads, head.gridSteps);
    return clock.startedLate() ? lastPads : 0;
}

/** Holds a pad from this line to the next. */
void KzoneSequencer::writeStep (int index, StepWord bits, int gridSteps)
{
    if (std::exchange (stepWritten, true))
        return;

    auto& step = stepAt (index);
    const StepWord freshTouch = (step & StepBits::fresh) != 0 ? StepBits::touched : 0;
    step = (step & StepBits::tracks) | freshTouch | bits;

    for (int i = index + 1; i < index + gridSteps; ++i)
        stepAt (i) = merged (stepAt (i), bits & StepBits::padNumber);
}

/** Reads the pattern on its own grid. A hit heard just before the line that a first event laid waits for that line:
    had it been let out on a line of the grid that was replaced, it would be heard a second time.
*/
StepWord KzoneSequencer::readStep (Head head, const BeatClock& clock, Division grid)
{
    if (! clock.crossedOnThisGrid (Division::thirtySecond))
        return 0;

    const StepWord step = stepAt (static_cast<int> (std::lround (head.steps)));
    return clock.crossedOnThisGrid (grid) ? step & ~std::exchange (latePads, 0) : step;
}

void KzoneSequencer::followHead (Head head)
{
    if (! empty)
    {
        lastPads = 0;

        for (int back = 0; back < numSteps && lastPads == 0; ++back)
            lastPads = stepAt (head.step() - back) & StepBits::tracks;
    }

    if (const int line = head.nearestLine() % numSteps; line != currentStep)
    {
        stepAt (currentStep) &= ~StepBits::fresh;
        currentStep = line;
        stepWritten = false;
    }
}

StepWord KzoneSequencer::playbackTriggers (StepWord flags, Head head, const Settings& settings, const BeatClock& clock)
{
    const StepWord underHead = stepAt (head.step());
    const auto pad = StepBits::padOf (underHead);

    if (((flags | current.read) & StepBits::touched) != 0)
        armPads (lastPads, head);

    // On the first pad a live hit is a single one; it joins the repeats when the pattern plays it.
    if ((flags & StepBits::tracks) != 0 && pad > 0)
        armPads (flags, head);

    if (StepBits::padOf (current.read))
        armPads (current.read, head);

    StepWord triggers = (current.read & StepBits::repeat) != 0 ? lastPads : 0;

    if (pad)
        triggers |= padsDue (settings.padDivisions[*pad], clock) | StepBits::pad (*pad);
    else
        triggerPositions = {};

    const bool stripMuted = (settings.trackEnables & StepBits::strip) == 0;
    current.played = triggers & (stripMuted ? StepBits::strip : settings.outputMask);
    return stripMuted ? 0 : current.played;
}

void KzoneSequencer::armPads (StepWord bits, Head head)
{
    for (int track = 0; track < StepBits::numTracks; ++track)
        if ((bits & StepBits::track (track)) != 0)
            triggerPositions[track] = static_cast<double> (head.nearestLine()) / stepsPerBeat;
}

StepWord KzoneSequencer::padsDue (Division division, const BeatClock& clock) const
{
    const double length = beatsOf (division);
    StepWord due = 0;

    for (int track = 0; track < StepBits::numTracks; ++track)
        if (const auto start = triggerPositions[track])
            if (wrapBeats (clock.phase (division) - *start, length)
                < wrapBeats (clock.lastBlockPhase (division) - *start, length))
                due |= StepBits::track (track);

    return due;
}

KzoneSequencer::PadChange KzoneSequencer::bankChangeKind (StepWord outputMask) const
{
    const auto before = StepBits::padOf (previous.output);
    const auto now = StepBits::padOf (current.output);

    if (! before || now == before || (outputMask & StepBits::roll) == 0)
        return PadChange::none;

    return now ? PadChange::toAnotherPad : PadChange::toNoPad;
}
} // namespace tvl
