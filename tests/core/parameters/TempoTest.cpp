/*
 * Drives the manager's tempo, tap and nudge controls on a simulated clock and judges them by the
 * tempo held, the number displayed and the requests an audio block would pick up. No audio runs:
 * advance() lets time pass, in which displays change and held keys act, and beginBlock() stands in
 * for a block and takes the nudge steps gathered since the one before. A beginBlock() added or
 * moved within a test therefore changes what later ones return.
 */
#include "support/ManagerRig.h"

#include <gmock/gmock.h>

namespace tvl::test
{
struct Tempo : testing::Test, ManagerRig
{
    int display() const { return displays.at (Display::sevenSegments); }

    // The wait comes before the tap, so { 0 } is a single tap at once, and the first interval
    // counts from the last tap of an earlier call.
    void tapAfter (std::initializer_list<int> intervalsMs)
    {
        for (int interval : intervalsMs)
        {
            advance (interval);
            tapKey (Param::tap);
        }
    }
};

TEST_F (Tempo, TheHostsTempoIsClampedRoundedAndShownLater)
{
    for (auto [given, kept, number] :
         { std::tuple { 127.6, 127.6, 128 }, std::tuple { 30.0, 40.0, 40 }, std::tuple { 1000.0, 999.9, 999 } })
    {
        displays.clear();
        manager.setBpm (given);
        EXPECT_NEAR (manager.getBpm(), kept, 1.0e-4);
        EXPECT_TRUE (displays.empty());

        advance (10);
        EXPECT_EQ (display(), number);

        // For 1000.0 the tempo kept is 999.9, so the repeat has to be compared after clamping to
        // count as the same.
        manager.setBpm (given);
        EXPECT_FALSE (manager.controls().tempoToSend) << "the same tempo is not sent again";
    }
}

TEST_F (Tempo, TappingEndsHostFollowingAndSetsTheTempoFromTheSecondTap)
{
    tapAfter ({ 0 });
    EXPECT_EQ (value (Param::autoTempo), 0);
    EXPECT_THAT (hostNotes, testing::Contains ("AutoButton=0"));
    EXPECT_EQ (manager.getBpm(), 120.0);
    EXPECT_FALSE (manager.beginBlock().resetPhaseOrigin);

    tapAfter ({ 61 });
    // 60000 / 61 is 983.607, kept to a hundredth of a BPM.
    EXPECT_NEAR (manager.getBpm(), 983.61, 1.0e-9);
    EXPECT_EQ (display(), 983);
    EXPECT_TRUE (manager.beginBlock().tapRealign);

    tapAfter ({ 61 });
    const auto block = manager.beginBlock();
    EXPECT_TRUE (block.resetPhaseOrigin);
    EXPECT_FALSE (block.tapRealign);
}

TEST_F (Tempo, SteadyTapsAreAveragedAndAnyOtherTapStartsOver)
{
    struct Run
    {
        std::initializer_list<int> intervalsMs;
        double bpm;
    };

    for (auto run : { Run { { 400, 440, 360 }, 150.0 },    // the mean of three
                      Run { { 500, 620 }, 120.0 },         // a stumble changes nothing...
                      Run { { 500, 620, 600 }, 100.0 },    // ...and counts as a first tap
                      Run { { 400, 1500, 750 }, 80.0 },    // so does a tap after a pause
                      Run { { 400, 0, 0, 1000 }, 60.0 } }) // and a bounce
    {
        // After 2000 ms this is a first tap again, so the previous run has no say. In the third
        // run, 620 strays too far from 500 and leaves 120 BPM, but the tap 600 ms later gives
        // 60000 / 600 = 100.
        tapAfter ({ 2000 });
        tapAfter (run.intervalsMs);
        EXPECT_NEAR (manager.getBpm(), run.bpm, 0.005);
    }

    tapAfter ({ 2000, 0 });
    EXPECT_NEAR (manager.getBpm(), 60.0, 0.005) << "two taps at once are no interval";

    // The taps have switched Auto off, so this switches it on.
    manager.toggleButton (Param::autoTempo);
    tapAfter ({ 400 });
    EXPECT_NEAR (manager.getBpm(), 60.0, 0.005) << "Auto forgets the last tap";
}

TEST_F (Tempo, TheMeanNeverWeighsANewIntervalLessThanAnEleventh)
{
    tapAfter ({ 0, 500 });

    for (int i = 0; i < 15; ++i)
        tapAfter ({ 501, 499 });

    // The mean is near 500, so a weight of one eleventh moves it by 55 / 11 = 5 ms. A plain mean
    // of all 32 intervals would give about 501.7.
    tapAfter ({ 555 });
    EXPECT_NEAR (60000.0 / manager.getBpm(), 505.0, 0.2);
}

TEST_F (Tempo, AHeldNudgeKeyShiftsAMillisecondPerTickAndShowsTheShiftThoughNoAudioRuns)
{
    manager.setRawValue (Param::nudgeMinus, 1);
    advance (275);

    // 11 ms, where a beat lasts 500 ms.
    EXPECT_EQ (display(), -2);
    EXPECT_EQ (manager.beginBlock().nudgeSteps, -11);
    EXPECT_TRUE (nudgeShown);

    advance (500);
    EXPECT_EQ (display(), -6) << "31 ms";

    manager.setRawValue (Param::nudgeMinus, 0);
    advance (499);
    EXPECT_TRUE (nudgeShown);

    advance (1);
    EXPECT_FALSE (nudgeShown);
    EXPECT_EQ (display(), 120);
    // The first block took 11 of the 31 steps, and this one takes the rest.
    EXPECT_EQ (manager.beginBlock().nudgeSteps, -20);
}

TEST_F (Tempo, NudgingRestsForASecondWhereTheShiftIsZero)
{
    // A millisecond is 0.205 % of a beat. Six of them back, and every step forward is seen without audio.
    manager.setBpm (123.0);
    manager.setRawValue (Param::nudgeMinus, 1);
    advance (150);
    manager.setRawValue (Param::nudgeMinus, 0);
    advance (500);
    ASSERT_EQ (manager.beginBlock().nudgeSteps, -6);

    manager.setRawValue (Param::nudgePlus, 1);
    advance (25);
    EXPECT_EQ (display(), -1);
    // Four steps back are -0.82 %, cut towards zero; five were -1.03 % and still showed -1.
    advance (25);
    EXPECT_EQ (display(), 0);

    advance (999);
    EXPECT_EQ (manager.beginBlock().nudgeSteps, 2);

    advance (51);
    EXPECT_EQ (manager.beginBlock().nudgeSteps, 3);
    EXPECT_EQ (display(), 0);
}

TEST_F (Tempo, TheDisplayBlinksWhileItWaitsForAStoppedHost)
{
    advance (1000);
    EXPECT_TRUE (displayBlinks);

    tapKey (Param::nudgePlus);
    EXPECT_FALSE (displayBlinks);

    advance (500);
    EXPECT_TRUE (displayBlinks);

    manager.exchange.hostIsPlaying = true;
    advance (1000);
    EXPECT_FALSE (displayBlinks);
}
} // namespace tvl::test
