/*
 * Steps a beat clock through a song in small blocks and checks where it reports grid lines, how it
 * follows the host and how a touch or a roll moves its grids. A block is one advance, then the
 * questions about crossed lines, then endBlock, and the tests keep to that order. Most set a clock
 * to a position, make one change and list the lines that follow. The song, the performance and the
 * roll can each have their own grid.
 */
#include "timing/BeatClock.h"

#include <gmock/gmock.h>

namespace tvl::test
{
namespace
{
/** A power of two, so that positions are exact. */
constexpr double step = 1.0 / 1024;

BeatClock clockAt (double beats)
{
    BeatClock clock;
    // The clock starts one step early and advances onto the position, so that it has a normal
    // previous step. Ending the block keeps a line at this very position out of later results.
    clock.syncToHostPosition (beats - step, true);
    clock.advance (step);
    clock.endBlock();
    return clock;
}

/** Runs the clock on, and lists where it crossed a division of the performance's grid or of the roll's. */
std::vector<double> linesIn (BeatClock clock, double beats, Division division,
                             bool (BeatClock::*crossed) (Division) const = &BeatClock::crossed)
{
    // The clock was passed by value, so the caller's stays where it is and several lists can start
    // from the same moment.
    std::vector<double> lines;

    for (int block = 0; block < beats / step; ++block)
    {
        clock.advance (step);

        if ((clock.*crossed) (division))
            lines.push_back (clock.getPosition());

        clock.endBlock();
    }

    return lines;
}

auto areAt (const std::vector<double>& beats)
{
    // A line is noted at the end of the block that crossed it, up to one step late, and the extra
    // hundredth allows for rounding. The lists must also be equally long, so a surplus line fails.
    return testing::Pointwise (testing::DoubleNear (1.01 * step), beats);
}
} // namespace

TEST (BeatClock, EachDivisionIsCrossedAsOftenAsItFitsIntoACycleThatStartsBeforeTheSong)
{
    const std::array<std::size_t, 20> expected { 3,   6,   12,  16,  24,  48,   64,   96,   128,  144,
                                                 192, 288, 384, 576, 768, 1152, 1536, 2304, 3072, 1536 };

    // The run goes from -3.01 to 92.99. A count of 3 means a line every 32 beats, at 0, 32 and 64,
    // and a count of 96 means one on every beat.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ (linesIn (clockAt (-3.01), 96.0, static_cast<Division> (i)).size(), expected[i]) << i;

    // Before the song the phase still counts upwards from the last bar line, at -4, so it is 3.5
    // and not -0.5.
    EXPECT_EQ (clockAt (-0.5).phase (Division::bar), 3.5);
}

TEST (BeatClock, AStepThatNoTempoCouldGiveRepeatsThePreviousOne)
{
    // NaN is false in every ordered comparison, so tests for too large or negative steps do not
    // catch it by themselves.
    for (double absurd : { 0.03, -0.001, std::nan ("") })
    {
        auto clock = clockAt (1.0);
        clock.advance (absurd);
        EXPECT_EQ (clock.getPosition(), 1.0 + step);
    }
}

TEST (BeatClock, GlidesOntoANearbyHostWithoutRunningBackwardsAndJumpsToAFarOne)
{
    const std::vector<std::pair<double, std::vector<double>>> cases {
        { 8.0 - 2.5 * step, { 8.0, 8.0, 8.0 + 0.5 * step } },
        { 8.5, { 8.5 + step, 8.5 + 2 * step, 8.5 + 3 * step } },
        { 6.75, { 6.75 + step, 6.75 + 2 * step, 6.75 + 3 * step } },
    };

    for (const auto& [hostPpq, positions] : cases)
    {
        auto clock = clockAt (8.0);
        clock.syncToHostPosition (hostPpq, true);

        for (double expected : positions)
        {
            clock.advance (step);
            EXPECT_EQ (clock.getPosition(), expected) << hostPpq;
        }
    }
}

TEST (BeatClock, NudgesSurviveTheHostUntilTheyAddUpToABeat)
{
    constexpr double millisecond = 1.5 * step;
    auto clock = clockAt (0.0);

    for (int i = 0; i < 100; ++i)
        clock.addNudge (millisecond);

    // 100 nudges make 150 steps of 1024, which is 14.6 percent of a beat and is cut to 14.
    EXPECT_EQ (clock.pendingShiftPercent(), 14);

    clock.restart();
    clock.syncToHostPosition (16.0, true);
    clock.advance (step);
    EXPECT_EQ (clock.getPosition(), 16.0 + step - 100 * millisecond);

    // The 683rd nudge brings the sum to 1024.5 steps, the first to reach a whole beat.
    for (int i = 100; i < 683; ++i)
        clock.addNudge (millisecond);

    EXPECT_EQ (clock.pendingShiftPercent(), 0);
}

TEST (BeatClock, ATouchJustAfterAQuarterBeatCountsFromItAndALaterOneWaits)
{
    struct Case
    {
        double touch;
        bool quantize;
        BeatClock::Direction direction;
        double firstBeat;
    };

    for (auto [touch, quantize, direction, firstBeat] :
         { Case { 5.28, true, BeatClock::Direction::late, 6.25 }, Case { 5.29, true, BeatClock::Direction::early, 5.5 },
           Case { 5.29, false, BeatClock::Direction::none, 6.29 } })
    {
        auto clock = clockAt (touch);
        auto roll = RollStatus::idle;
        clock.quantizeStartStop ({ .touchStarted = true, .quantize = quantize }, roll);

        EXPECT_NEAR (clock.remainder, clock.startedLate() ? 0.03 : 0.0, 1.0e-9);
        EXPECT_EQ (clock.takeDirection(), direction);
        EXPECT_THAT (linesIn (clock, 1.1, Division::beat), areAt ({ firstBeat }));
        // The absolute sixteenth stays on the song's grid in each case: 5.3125 is 5 + 5 / 16,
        // wherever the touch was.
        EXPECT_THAT (linesIn (clock, 0.07, Division::absoluteSixteenth), areAt ({ 5.3125 }));
    }
}

TEST (BeatClock, ANewGridKeepsTheLinesThatItsBlockHadCrossedAndCountsItsOwnFromThere)
{
    struct Case
    {
        double tap;
        double start;
        bool quantize;
    };

    // On the song's quarter beats a start counts from the line just gone; on a tapped grid it waits for the song's.
    for (auto [tap, start, quantize] :
         { Case { 0.0, 2.0, true }, Case { 0.0, 2.0, false }, Case { 1.1875, 2.1875, true } })
    {
        SCOPED_TRACE (start);
        auto clock = clockAt (tap);
        auto roll = RollStatus::idle;
        clock.resetPhaseOrigin (roll, false, RollMode::plain);

        // The loop ends after an advance without closing the block, so the line at the start
        // position is still pending when the grid changes.
        while (clock.getPosition() < start)
        {
            clock.endBlock();
            clock.advance (step);
        }

        clock.alignToGrid (quantize);

        EXPECT_TRUE (clock.crossed (Division::absoluteSixteenth));
        EXPECT_TRUE (clock.crossed (Division::quarter));
        // The block keeps the line it crossed on the old grid, but the new grid must not count it
        // as its own, or a start would trigger twice.
        EXPECT_FALSE (clock.crossedOnThisGrid (Division::quarter));
        EXPECT_FALSE (clock.crossedDivision (Division::quarter));
        EXPECT_THAT (linesIn (clock, 0.55, Division::quarter), areAt ({ 2.25, 2.5 }));
    }
}

TEST (BeatClock, ATouchAHairBeforeALineStartsOnThatLine)
{
    // This is the largest double below 1. Taken literally it lies almost a whole quarter beat past
    // 0.75, though it is meant to be on the line.
    auto clock = clockAt (std::nextafter (1.0, 0.0));
    auto roll = RollStatus::idle;
    clock.quantizeStartStop ({ .touchStarted = true, .quantize = true }, roll);

    EXPECT_THAT (linesIn (clock, 0.1, Division::bar), areAt ({ 1.0 }));
}

TEST (BeatClock, OnlyASlipRollMovesItsGridWhenThePadChanges)
{
    for (auto mode : { RollMode::plain, RollMode::slip, RollMode::divide })
    {
        const bool moves = mode == RollMode::slip;
        auto clock = clockAt (0.26);
        auto roll = RollStatus::running;
        clock.quantizeStartStop ({ .positionChanged = true, .quantize = true, .rollSelected = true, .rollMode = mode },
                                 roll);

        EXPECT_EQ (roll, moves ? RollStatus::rearmed : RollStatus::running);
        // The slip roll puts its beat on the next quarter, 0.5, although 0.26 is only just past
        // 0.25. The other modes keep the beat at 1.0.
        EXPECT_THAT (linesIn (clock, 1.0, Division::beat), areAt ({ moves ? 0.5 : 1.0 }));
    }
}

TEST (BeatClock, ARollThatJoinsGetsItsOwnDownbeatOnAStepOfThePerformance)
{
    auto clock = clockAt (0.01);
    auto roll = RollStatus::idle;
    clock.resetPhaseOrigin (roll, false, RollMode::plain);
    clock.syncToHostPosition (0.52 - step, true);
    clock.advance (step);
    clock.endBlock();
    clock.alignQuarterWithResidue (false);

    EXPECT_THAT (linesIn (clock, 1.1, Division::beat), areAt ({ 1.01 }));
    // The performance began at 0.01, so its quarters fall on 0.26, 0.51 and so on. The roll joins
    // at 0.52 and takes 0.51 as its downbeat, hence its next beat at 1.51.
    EXPECT_THAT (linesIn (clock, 1.1, Division::beat, &BeatClock::crossedDivision), areAt ({ 1.51 }));
}
} // namespace tvl::test
