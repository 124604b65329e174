#include "timing/BeatClock.h"

#include "dsp/Block.h"

#include <utility>

namespace tvl
{
namespace
{
/** About 2,000 BPM. */
constexpr double fastestBeatsPerBlock = 0.0222;

/** Blocks per millisecond. */
constexpr double shiftFactor = static_cast<double> (framesPerMs) / blockFrames;

/** A touch this soon after a quarter beat was meant for it. */
constexpr double forgivenBeats = 0.13 * beatsOf (Division::quarter);
} // namespace

double wrapBeats (double beats, double length)
{
    const double rest = std::fmod (beats, length);

    // A hair before a line must not be rounded onto it, or that line would never be crossed.
    return rest >= 0.0 ? rest : std::min (rest + length, std::nextafter (length, 0.0));
}

double BeatClock::phaseAt (double beats, double origin, Division division)
{
    return wrapBeats (division == Division::absoluteSixteenth ? beats : beats + origin, beatsOf (division));
}

void BeatClock::advance (double beats)
{
    advancedFrom = advancedTo = position;
    advanceOrigin = phaseOrigin;

    if (0.0 <= beats && beats < fastestBeatsPerBlock)
        beatsPerBlock = beats;

    // The clock may stand still, but it never runs backwards: no line is crossed twice.
    const double heldBack = std::min (pendingNudge, beatsPerBlock);
    pendingNudge -= heldBack;

    if (heldBack == beatsPerBlock)
        return;

    unwrappedPosition += beatsPerBlock - heldBack;
    position = advancedTo = wrapBeats (unwrappedPosition, cycleBeats);
}

void BeatClock::recomputePhases()
{
    position = lastBlockPosition = wrapBeats (unwrappedPosition, cycleBeats);
}

void BeatClock::quantizeStartStop (const Gesture& gesture, RollStatus& rollState)
{
    if (! gesture.quantize || wrapBeats (position, beatsOf (Division::quarter)) > forgivenBeats)
        lateStart = false;

    // Most rolls keep their grid for as long as they run.
    const bool rolling = gesture.rollSelected && rollState != RollStatus::idle;

    if (rolling && gesture.rollMode != RollMode::slip)
        return;

    if (gesture.touchStarted && (! rolling || gesture.hold))
    {
        if (lateStart)
            return;

        alignToQuarterForward (gesture.quantize);
    }
    else if (gesture.positionChanged && (rolling || ! gesture.rollSelected))
    {
        alignToQuarterBack (gesture.quantize);
    }
    else
    {
        return;
    }

    if (rolling)
        rollState = RollStatus::rearmed;
}

void BeatClock::alignToQuarterForward (bool quantize)
{
    recomputePhases();
    startGridsAt (chooseTouchDownbeat (quantize));

    if (startedLate())
        lateStart = true;
}

/** A slide to another pad is never taken as late. */
void BeatClock::alignToQuarterBack (bool quantize)
{
    constexpr double never = -1.0;

    recomputePhases();
    startGridsAt (quantize ? chooseDownbeat (Division::quarter, never, Direction::early) : chooseNow());
}

void BeatClock::alignToGrid (bool quantize)
{
    recomputePhases();
    startGridsAt (chooseNearestDownbeat (quantize));
}

void BeatClock::alignQuarterWithResidue (bool quantize)
{
    startRollGridAt (chooseTouchDownbeat (quantize));
}

void BeatClock::alignEighthWithResidue (bool quantize)
{
    startRollGridAt (chooseNearestDownbeat (quantize));
}

void BeatClock::resetPhaseOrigin (RollStatus& rollState, bool rollSelected, RollMode rollMode)
{
    recomputePhases();
    startGridsAt (chooseNow());

    if (rollSelected && rollMode == RollMode::slip && rollState != RollStatus::idle)
        rollState = RollStatus::rearmed;
}

/** The line just gone if it is no more than `latestBeats` ago, otherwise the next one. */
double BeatClock::chooseDownbeat (Division grid, double latestBeats, Direction ifLater)
{
    const double sinceLine = wrapBeats (position, beatsOf (grid));
    const bool isLate = sinceLine <= latestBeats;

    direction = isLate ? Direction::late : ifLater;
    remainder = isLate ? sinceLine : 0.0;
    return position - sinceLine + (isLate ? 0.0 : beatsOf (grid));
}

double BeatClock::chooseTouchDownbeat (bool quantize)
{
    return quantize ? chooseDownbeat (Division::quarter, forgivenBeats, Direction::early) : chooseNow();
}

double BeatClock::chooseNearestDownbeat (bool quantize)
{
    const auto grid = recordingGrid (quantize);
    return chooseDownbeat (grid, beatsOf (grid) / 2.0, Direction::none);
}

double BeatClock::chooseNow()
{
    direction = Direction::none;
    remainder = 0.0;
    return position;
}

void BeatClock::startGridsAt (double downbeat)
{
    phaseOrigin = crossingOrigin = -downbeat;
}

void BeatClock::startRollGridAt (double downbeat)
{
    constexpr auto step = Division::thirtySecond;
    crossingOrigin = -downbeat;

    // Grids that are in step are left alone: right on a line, rounding could put their phases a whole step apart.
    if (wrapBeats (crossingOrigin - phaseOrigin, beatsOf (step)) != 0.0)
        crossingOrigin -= rollPhase (step) - phase (step);
}

BeatClock::Direction BeatClock::takeDirection()
{
    return std::exchange (direction, Direction::none);
}

double BeatClock::millisecondBeats() const
{
    return shiftFactor * beatsPerBlock;
}

double BeatClock::nudgeBeats() const
{
    return millisecondBeats() * nudgeCount;
}

bool BeatClock::isWholeBeat (int count, double millisecond)
{
    return std::abs (millisecond * count) >= 1.0;
}

int BeatClock::shiftPercentOf (int count, double millisecond)
{
    const double percent = millisecond * count * 100.0;
    return std::abs (percent) < 100.0 ? static_cast<int> (percent) : 0;
}

void BeatClock::restart()
{
    pendingNudge = 0.0;
    unwrappedPosition = -nudgeBeats();
}

void BeatClock::syncToHostPosition (double ppq, bool autoOn)
{
    const bool wasFollowing = std::exchange (followingHost, autoOn);

    if (! autoOn || (wasFollowing && pendingNudge != 0.0))
        return;

    const double target = ppq - nudgeBeats();
    const double lead = unwrappedPosition - target;
    const bool glides = wasFollowing && std::abs (lead) <= 1.0;

    pendingNudge = glides ? lead : 0.0;

    if (! glides)
        unwrappedPosition = target;
}

void BeatClock::addNudge (double beats)
{
    nudgeCount += beats > 0.0 ? 1 : -1;
    pendingNudge += beats;

    // A whole beat of nudging is back on the beat.
    if (isWholeBeat (nudgeCount, millisecondBeats()))
        applyPendingShift();
}

void BeatClock::applyPendingShift()
{
    unwrappedPosition += nudgeBeats();
    pendingNudge = 0.0;
    nudgeCount = 0;
    recomputePhases();

    // The lines that the jump went over were never played.
    advancedFrom = advancedTo;
}
} // namespace tvl
