/*
 * Checks where a roll's sound comes from. The input carries its own time, so an expectation is a
 * pair of beats: when the output is heard, and which moment of the input it must hold.
 * RollPerformance selects the mode and presses Roll, the tests touch, slide and lift on the pads,
 * and expectToHear plays on and compares. The last two tests call RollTrigger and RollDebounce
 * directly, without audio.
 */
#include "Performance.h"

namespace tvl::test
{
namespace
{
/** A roll fades out for five blocks before it jumps, so what it plays is that much behind its grid. */
constexpr double jumpBeats = blocks (7) / 24000.0;

// The length each pad repeats, indexed by pad from 0 to 4.
constexpr std::array factoryPadBeats { 0.125, 0.25, 0.5, 1.0, 2.0 };

struct RollPerformance : Performance
{
    explicit RollPerformance (RollMode mode = RollMode::plain, bool overDub = false)
    {
        // Has to be set before anything is played, since playUntil builds the input as it goes.
        inputTellsTime = true;

        if (mode != RollMode::plain)
        {
            Customization customization;
            customization.table[rollModeEntry] = static_cast<int> (mode);
            customize (customization);
        }

        hit (Param::roll);
        playUntil (0.1);
        // Comes after the Roll key and before the first touch, which the tests make at 0.2 or
        // later.
        automate (Param::overDub, overDub ? 1 : 0);
    }

    void touchAt (double beat, int pad)
    {
        playUntil (beat);
        touch (pad);
    }

    /** Pairs of a beat of the output and the beat of the input that it must come from. */
    void expectToHear (const std::vector<std::pair<double, double>>& moments)
    {
        // Plays a little past the last moment, so that its frame is there once the delay is taken
        // out. The moments must be in rising order, as only the last one sets the length.
        playUntil (moments.back().first + 0.02);

        for (auto [beat, source] : moments)
            EXPECT_NEAR (heardAt (beat), source, jumpBeats) << "at beat " << beat;
    }
};

/** Which beat of its recording a roll plays, so many beats after its start. */
double sourceBeat (RollMode mode, bool overDub, double padBeats, double elapsed)
{
    // With a pad of 0.5 beats, 1.1875 beats after the start lie 0.1875 into the third repeat.
    const double inRepeat = std::fmod (elapsed, padBeats);

    // The pattern's first step comes round again, and a slip roll records on every Roll hit.
    if (mode == RollMode::slip && overDub)
        return 4.0 * std::floor (elapsed / 4.0) + inRepeat;

    // The recording moves on by one beat for each beat or each repeat, whichever is longer, and
    // wraps after four. With a pad of 0.25, an elapsed 1.3125 gives 1 + 0.0625; with a pad of 2,
    // an elapsed 2.5625 gives 1 + 0.5625, as each recorded beat is heard twice.
    if (mode == RollMode::divide)
        return std::fmod (std::floor (elapsed / std::max (padBeats, 1.0)), 4.0) + std::fmod (inRepeat, 1.0);

    return inRepeat;
}

struct EveryRoll : testing::TestWithParam<std::tuple<RollMode, bool>>
{
};

std::string nameOf (const testing::TestParamInfo<EveryRoll::ParamType>& test)
{
    const auto [mode, overDub] = test.param;
    // Indexed by the mode's value, so the names must keep the order of the enum. They become part
    // of a test's name, which has room for letters and digits but not for spaces.
    const std::array<std::string, 3> modes { "Plain", "Slip", "Divide" };
    return modes[static_cast<std::size_t> (mode)] + (overDub ? "WithOverDub" : "Live");
}
} // namespace

TEST_P (EveryRoll, RepeatsWhatItCaughtAtEachPadsLengthAndLetsGoWithoutAClick)
{
    const auto [mode, overDub] = GetParam();

    for (int pad = 0; pad < numStripPads; ++pad)
    {
        SCOPED_TRACE (pad);
        RollPerformance performance (mode, overDub);
        // The touch at 0.2 takes effect on the next quarter-beat line, so the recording starts at
        // 0.25.
        performance.touchAt (0.2, pad);

        std::vector<std::pair<double, double>> moments;

        // The checks lie 0.0625 beats off each multiple of 0.125, in the middle of the shortest
        // pad's repeats and so away from the jumps of every pad.
        for (double elapsed = 0.0625; elapsed < 4.5; elapsed += 0.125)
            moments.emplace_back (0.25 + elapsed, 0.25 + sourceBeat (mode, overDub, factoryPadBeats[pad], elapsed));

        performance.expectToHear (moments);
        performance.lift();
        performance.automate (Param::overDub, 0);
        performance.expectToHear ({ { 4.75, 4.75 }, { 5.0, 5.0 } });

        // The right side carries nothing but the gains, which may move by a whole fade's step each.
        float largestGainStep = 0.0f;

        for (int i = blocks (8); i + 1 < std::ssize (performance.output()); ++i)
            largestGainStep = std::max (largestGainStep,
                                        std::abs (performance.output()[i + 1].right - performance.output()[i].right));

        // The right input is 1 throughout, so a cut without a fade would show here as a step of up
        // to 1.
        EXPECT_LT (largestGainStep, 0.02f);
        EXPECT_EQ (performance.output().back().right, 1.0f);
    }
}

TEST_P (EveryRoll, FollowsASlideToAnotherPadOnTheNextQuarterBeat)
{
    const auto [mode, overDub] = GetParam();
    RollPerformance performance (mode, overDub);
    performance.touchAt (0.2, 1);
    performance.touchAt (1.6, 3);

    // The roll starts at 0.25 and the slide counts from 1.75. A plain roll keeps its recording and
    // its grid: at 1.8 it is 1.55 beats in, which a pad of one beat turns into 0.55, or beat 0.8.
    // A slip roll records anew at 1.75 and first repeats at 2.75, or under OverDub already at
    // 2.25, on the old grid. A divide roll goes on through its bar and wraps at 4.25.
    if (mode == RollMode::plain)
        performance.expectToHear ({ { 1.7, 0.45 }, { 1.8, 0.8 }, { 2.2, 1.2 }, { 2.3, 0.3 } });
    else if (mode == RollMode::slip)
        performance.expectToHear ({ { 1.7, 0.45 }, { 1.8, 1.8 }, { 2.2, 2.2 }, { overDub ? 2.3 : 2.8, 1.8 } });
    else
        performance.expectToHear ({ { 1.7, 1.45 }, { 1.8, 1.8 }, { 2.3, 2.3 }, { 4.3, 0.3 } });
}

INSTANTIATE_TEST_SUITE_P (RollTrigger, EveryRoll,
                          testing::Combine (testing::Values (RollMode::plain, RollMode::slip, RollMode::divide),
                                            testing::Bool()),
                          nameOf);

TEST (RollTrigger, UnderOverDubALateStartRecordsFromTheLineItMissed)
{
    RollPerformance performance (RollMode::plain, true);
    performance.touchAt (0.35, 2);
    // The recording counts from 0.25 although the touch came at 0.35: at 0.8 the roll is 0.55
    // beats in, 0.05 into its second repeat, and plays beat 0.3.
    performance.expectToHear ({ { 0.8, 0.3 }, { 1.2, 0.7 } });
}

TEST (RollTrigger, ADivideRollStillStartsWhenItsPadIsReportedAfterTheTouch)
{
    RollPerformance performance (RollMode::divide);
    performance.automate (Param::quantize, 0);
    performance.playUntil (0.25);
    // Raises the touch alone; the pad follows 0.005 beats later, so the roll has to cope with the
    // two arriving apart.
    performance.automate (Param::kzoneTouch, 1);
    performance.touchAt (0.255, 4);
    performance.expectToHear ({ { 5.35, 4.35 } });
}

TEST (RollTrigger, ASwitchThrownAsTheRollStartsDoesNotTakeThePlaceOfTheStart)
{
    RollPerformance performance;
    performance.touchAt (0.26, 2);
    // No frame is played between the touch and this change, so both are waiting when the next
    // block begins.
    performance.customize ({});
    performance.expectToHear ({ { 0.85, 0.36 } });
}

TEST (RollTrigger, ASlideWhileTheRollIsIdleNeitherBringsBackTheRollLetGoNorKeepsTheNextFromRecording)
{
    // Let go by another track's key, the roll fades out; a slide while it does so must not have it play on.
    RollPerformance plain;
    plain.automate (Param::quantize, 0);
    plain.touchAt (0.2, 1);
    plain.hitAt (1.0, Param::hihat);
    // Two blocks after the key, the slide falls inside the five blocks of the fade.
    plain.touchAt (1.0 + blocks (2) / 24000.0, 3);
    plain.expectToHear ({ { 1.6, 1.6 }, { 2.6, 2.6 } });

    // Let go as OverDub ends under a finger that then slides, a divide roll starts on the new pad's line, and plays.
    RollPerformance divide (RollMode::divide, true);
    divide.touchAt (0.2, 1);
    divide.playUntil (1.0);
    divide.automate (Param::overDub, 0);
    divide.touchAt (1.1, 4);
    divide.playUntil (5.4);
    // The live input would read 5.35 here, so anything under 5 can only come from a recording.
    EXPECT_LT (divide.heardAt (5.35), 5.0);
}

TEST (RollTrigger, ADivideRollIsUnpitchedUntilItHasRecordedItsBar)
{
    RollPerformance performance (RollMode::divide);
    performance.automate (Param::pitch, 255);
    performance.touchAt (0.2, 3);
    performance.playUntil (4.5);

    // Beats of input passed per beat of output, measured over 0.002 beats: 1 is the original
    // speed. The caller must already have played past both readings.
    const auto speedAt = [&] (double beat)
    { return (performance.heardAt (beat + 0.002) - performance.heardAt (beat)) / 0.002; };

    // Between its splices, a roll an octave up runs at twice the speed.
    const auto fastestFrom = [&] (double start)
    {
        double fastest = 0.0;

        // A splice that jumps back between two readings lowers the slope, so the fastest of the 50
        // or so is taken as the speed.
        for (double beat = start; beat < start + 0.1; beat += 0.002)
            fastest = std::max (fastest, speedAt (beat));

        return fastest;
    };

    // The bar runs from 0.25 to 4.25, so the first reading lies inside it and the second just
    // after it.
    EXPECT_NEAR (fastestFrom (3.35), 1.0, 0.01);
    EXPECT_GT (fastestFrom (4.35), 1.5);
}

TEST (RollTrigger, WhereThePatternsPadEndsTheRecordingPlaysOnAsABar)
{
    RollPerformance performance (RollMode::plain, true);
    performance.touchAt (0.2, 1);
    performance.playUntil (1.1);
    performance.lift();
    // At 1.2 the pad still repeats, and by 2.0 the input is back. The pattern comes round after
    // four beats, so at 4.55 the pad repeats again with beat 0.3, and at 6.0, where no pad is
    // held, the recording runs on and gives the beat four earlier.
    performance.expectToHear ({ { 1.2, 0.45 }, { 2.0, 2.0 }, { 4.55, 0.3 }, { 6.0, 2.0 } });
}

TEST (RollTrigger, JoinsARepeatingDrumOnAGridOfItsOwn)
{
    // A press at 1.26, just after a line, starts at once; one at 1.3 waits for 1.5.
    for (auto [press, start] : { std::pair { 1.26, 1.26 }, std::pair { 1.3, 1.5 } })
    {
        RollPerformance performance;
        performance.loadBlips();
        performance.hit (Param::kick);
        performance.touchAt (0.2, 2);
        performance.hitAt (press, Param::roll);
        performance.playUntil (start + 0.1);

        // Up to its first repeat a roll is the live input, to the sample.
        EXPECT_NEAR (performance.heardAt (start + 0.08), start + 0.08, 1.0e-4);
        // The pad lasts half a beat. A start at 1.26 still counts from the line at 1.25 and
        // repeats at 1.75, so 2.1 is 0.35 into the repeat. A start at 1.5 repeats at 2.0, which
        // leaves 0.1.
        performance.expectToHear ({ { 2.1, start + (press < start ? 0.1 : 0.35) } });
    }
}

TEST (RollTrigger, EachWayOfLettingGoBringsTheInputBack)
{
    using Action = std::function<void (Performance&)>;

    const std::vector<std::pair<bool, Action>> cases {
        { false, [] (auto& p) { p.automate (Param::hold, 0); } },
        { false, [] (auto& p) { p.automate (Param::overDub, 1); } },
        { false, [] (auto& p) { p.hit (Param::hihat); } },
        { false, [] (auto& p) { p.hit (Param::releaseLever); } },
        { true, [] (auto& p) { p.automate (Param::deleteButton, 1), p.hit (Param::roll); } },
        { true, [] (auto& p) { p.automate (Param::muteButton, 1), p.hit (Param::roll); } },
    };

    for (int row = 0; const auto& [overDub, letGo] : cases)
    {
        SCOPED_TRACE (row++);
        RollPerformance performance (RollMode::plain, overDub);
        // Something must keep the roll going after the finger lifts: Hold in the live rows, the
        // recorded pattern in the OverDub rows.
        performance.automate (Param::hold, overDub ? 0 : 1);
        performance.touchAt (0.2, 4);
        performance.playUntil (overDub ? 3.0 : 0.5);
        performance.lift();
        // Beat 0.3 at 4.3 proves that the roll outlived the lift. Were it still running at 6.0,
        // that check would find beat 2.0 instead.
        performance.expectToHear ({ { 4.3, 0.3 } });

        letGo (performance);
        performance.expectToHear ({ { 6.0, 6.0 } });
    }
}

TEST (RollTrigger, TheSettingSwitchMovesARunningRollOntoItsNewPadLength)
{
    constexpr int eightBeats = 7;

    RollPerformance performance;
    performance.touchAt (0.2, 1);
    performance.playUntil (1.6);

    Customization customization;
    customization.table[padPositionEntry (1)] = eightBeats;
    performance.customize (customization);
    // The grid still counts from 0.25, so eight beats end at 8.25: 8.2 is the first pass and 8.3
    // is 0.05 into the second. Back on the factory's quarter beat, 8.55 is 8.3 beats in and again
    // 0.05 into a repeat.
    performance.expectToHear ({ { 1.7, 1.7 }, { 8.2, 8.2 }, { 8.3, 0.3 } });

    performance.automate (Param::defaultSwitch, 1);
    performance.expectToHear ({ { 8.4, 0.4 }, { 8.55, 0.3 } });
}

TEST (RollTrigger, AHeldRollRecordsAfreshOnceProcessingWasSwitchedOffAndOn)
{
    RollPerformance performance;
    performance.touchAt (0.2, 2);
    performance.playUntil (1.0);
    performance.processor->releaseResources();
    performance.processor->prepareToPlay (engineRateHz, 512);
    // The recording from before the break would give beat 0.3 here.
    performance.expectToHear ({ { 1.8, 1.3 } });
}

TEST (RollTrigger, AForcedReleaseOverrulesTheCodeOfItsBlockButNotWhatTheBlockDecided)
{
    Customization customization;
    customization.table[rollModeEntry] = static_cast<int> (RollMode::divide);
    AudioExchange exchange;
    ProcessorMessageQueue messages;
    BlockContext block { {}, 120.0, customization, exchange, messages };
    block.controls.values[indexOf (Param::userSwitch)] = 1;
    block.controls.values[indexOf (Param::kzoneTouch)] = 1;
    block.controls.values[indexOf (Param::kzoneDspPosition)] = 0;
    block.controls.selectedTracks.add (Param::roll);
    block.controls.forcedTriggerMode = ForcedTrigger::allTracks;

    BeatClock clock;
    KzoneSequencer sequencer;
    auto rollState = RollStatus::idle;
    RollTrigger trigger (clock, sequencer, rollState, [] { return std::int64_t {}; });

    // Must run before isInFirstBar is asked. The forced release replaces only the code that is
    // returned; the start decided in the same block stands.
    EXPECT_EQ (trigger.process (block, StepBits::roll).code, RollCode::release);
    EXPECT_EQ (rollState, RollStatus::idle);

    // The divide roll that the block started has begun its first bar, which the mailbox tells the engine.
    EXPECT_TRUE (trigger.isInFirstBar (block));
}

TEST (RollDebounce, JumpsAreTenMillisecondsApartOnTheWallClockWhenLiveAndInAudioWhenRendering)
{
    std::int64_t now = 1'000'000;
    RollDebounce debounce ([&] { return now; });

    const auto jumpsAfter = [&] (int numBlocks, int microsPerBlock)
    {
        for (int i = 0; i < numBlocks; ++i)
        {
            now += microsPerBlock;
            debounce.beginBlock();
        }

        return debounce.allowsJump();
    };

    // A granted jump starts the wait anew, so the order of these calls matters: 48 ms have passed
    // here, then only 5, which is too few.
    EXPECT_TRUE (jumpsAfter (48, 1000));
    EXPECT_FALSE (jumpsAfter (5, 1000));
    EXPECT_TRUE (jumpsAfter (12, 1000));

    EXPECT_TRUE (jumpsAfter (48, 10));
    // These blocks take 10 microseconds each, far too little on the wall clock, so the audio they
    // hold is counted. A refusal does not restart the count: 15 blocks fall short and one more is
    // enough.
    EXPECT_FALSE (jumpsAfter (15, 10));
    EXPECT_TRUE (jumpsAfter (1, 10));
}
} // namespace tvl::test
