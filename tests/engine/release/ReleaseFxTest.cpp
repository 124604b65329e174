#include "support/EngineRig.h"

#include <gtest/gtest.h>

namespace tvl::test
{
namespace
{
constexpr int beat = seconds (0.5);

struct ReleaseRig : EngineRig
{
    ReleaseRig (ReleaseEffect effect, std::array<int, 3> areaOptions, int feedbackOption = 1)
    {
        set (Word::releaseEffect, effect);
        set (Word::releaseFeedback, feedbackOption);

        for (int area = 0; area < 3; ++area)
            set (Word::releaseArea, area, areaOptions[area]);

        play (silence (blocks (10)));
    }

    Signal lever (int position, Excerpt input)
    {
        set (Word::releaseLever, position * leverWordsPerPosition);
        set (Word::leverReturned, position == 0);
        return play (input);
    }
};

/** The speed of a 1 kHz tone at some moment of the output. */
double speedAt (Excerpt output, int frame)
{
    return pitchHz (between (output, frame - 400, frame + 400)) / 1000.0;
}

int lastSound (Excerpt output)
{
    const Signal backwards (output.rbegin(), output.rend());
    return static_cast<int> (output.size()) - onset (backwards, 0.0f);
}
} // namespace

TEST (ReleaseEcho, RepeatsTheMomentAtEachAreasLengthAndHearsNothingLater)
{
    for (auto [position, length, feedbackOption, feedback] :
         { std::tuple { 1, beat, 1, 0.7f }, { 2, beat * 3 / 4, 0, 0.999f }, { 3, 31 * framesPerMs, 1, 0.7f } })
    {
        ReleaseRig rig (ReleaseEffect::echo, { 5, 4, 0 }, feedbackOption);
        auto input = impulse (500, 1.0f, 4 * length);
        input[length + 100] = Frame::mono (1.0f);

        auto expected = silence (4 * length);

        for (int repeat = 0; repeat < 4; ++repeat)
            expected[500 + repeat * length] = Frame::mono (std::pow (feedback, static_cast<float> (repeat)));

        EXPECT_LT (largestDifference (rig.lever (position, input), expected), 1.0e-5f) << "position " << position;
    }
}

TEST (ReleaseEcho, MovingTheLeverShortensTheLoopAndASecondPullStartsClean)
{
    ReleaseRig rig (ReleaseEffect::echo, { 5, 3, 2 }, 0);
    rig.lever (1, impulse (beat - 2000, 1.0f, beat));

    const auto shortened = rig.lever (3, silence (beat));
    EXPECT_EQ (onset (shortened, 0.5f), beat / 4 - 2000);
    EXPECT_EQ (onset (from (shortened, beat / 4), 0.5f), beat / 4 - 2000);

    rig.lever (0, silence (blocks (12)));
    EXPECT_EQ (peak (rig.lever (1, silence (2 * beat))), 0.0f);
}

TEST (VinylBrake, SlowsInAStraightLineAndThenCoastsToAStop)
{
    const auto input = sine (1000.0, 0.2f, seconds (3.0));

    for (auto [position, length] : { std::pair { 1, 4 * beat }, { 2, beat } })
    {
        ReleaseRig rig (ReleaseEffect::vinylBrake, { 5, 3, 0 });
        const auto output = rig.lever (position, input);

        EXPECT_NEAR (speedAt (output, length / 4), 0.75, 0.01);
        EXPECT_NEAR (speedAt (output, length / 2), 0.5, 0.01);

        // The last eighth of the speed takes 0.607 s, and its last hundredth is silent.
        EXPECT_NEAR (lastSound (output), 0.875 * length + seconds (0.607 * 0.115 / 0.125), 400);
    }

    ReleaseRig rig (ReleaseEffect::vinylBrake, { 5, 3, 0 });
    EXPECT_NEAR (lastSound (rig.lever (3, input)), 0.99 * beat / 8, 5);
}

TEST (BackSpin, PlaysTheLastTwoBeatsBackwardsOverAndOver)
{
    // A slope whose level tells its age in beats: 0 is now, and 0.1 a beat ago.
    Signal past (4 * beat);

    for (int i = 0; i < std::ssize (past); ++i)
        past[i] = Frame::mono (0.1f * static_cast<float> (4 * beat - i) / beat);

    ReleaseRig rig (ReleaseEffect::backSpin, { 8, 0, 0 });
    rig.play (past);
    const auto output = rig.lever (1, constant (0.0f, 12 * beat));

    // At the top speed of 8 the gain is 1.14, and the throw has covered 8 / 2 * 0.32 beats.
    EXPECT_NEAR (output[beat * 32 / 100].left, 1.14 * 0.128, 0.001);
    EXPECT_NEAR (peak (between (output, 0, beat)), 1.14 * 0.2, 0.004);

    // By then the history has been overwritten, and the speed has fallen to about 5.3.
    EXPECT_NEAR (peak (from (output, 11 * beat)), 1.086 * 0.2, 0.004);
}

TEST (BackSpin, HearsNothingBeyondTheNewestFrameOfItsHistory)
{
    // A long brake leaves its tape full of loud noise, right up to the frame that lies just past the spin's start.
    ReleaseRig rig (ReleaseEffect::vinylBrake, { 8, 8, 8 });
    rig.lever (1, noise (0.5f, seconds (12.5)));
    rig.lever (0, silence (blocks (12)));

    rig.set (Word::releaseEffect, ReleaseEffect::backSpin);
    rig.play (silence (3 * beat));

    EXPECT_EQ (peak (rig.lever (1, silence (3 * beat))), 0.0f);
}

TEST (BackSpin, RunsDownInItsAreasTime)
{
    for (auto [position, beats] : { std::pair { 1, 4 }, { 2, 2 }, { 3, 1 } })
    {
        ReleaseRig rig (ReleaseEffect::backSpin, { 4, 3, 2 });
        rig.play (sine (100.0, 0.2f, 3 * beat));
        const auto output = rig.lever (position, silence (5 * beat));

        // It brakes from 8 down to 0.282, and coasts for 0.186 s from there.
        const double braking = (beats - 0.32) * (1.0 - 0.28235 / 8.0);
        EXPECT_NEAR (lastSound (output), (0.32 + braking) * beat + seconds (0.186), 200);
    }
}

TEST (BackSpin, MovingTheLeverChangesHowHardItBrakes)
{
    ReleaseRig rig (ReleaseEffect::backSpin, { 8, 3, 2 });
    rig.play (sine (100.0, 0.2f, 3 * beat));
    rig.lever (1, silence (beat / 2));

    // The first area has taken next to nothing off the top speed.
    const double speed = 8.0 * (1.0 - (0.5 - 0.32) / (32.0 - 0.32));
    const double braking = (1.0 - 0.32) * (speed - 0.28235) / 8.0;
    EXPECT_NEAR (lastSound (rig.lever (3, silence (2 * beat))), braking * beat + seconds (0.186), 200);
}

TEST (ReleaseFx, AnOptionBeyondItsTableTakesTheRowAtThatEnd)
{
    struct Case
    {
        int option, feedbackOption, endOption, endFeedbackOption;
    };

    for (auto effect : { ReleaseEffect::echo, ReleaseEffect::vinylBrake, ReleaseEffect::backSpin })
        for (auto [option, feedbackOption, endOption, endFeedbackOption] : { Case { 100, 9, 8, 1 }, { -3, -1, 0, 0 } })
        {
            const auto pulledWith = [effect] (int areaOption, int feedback)
            {
                ReleaseRig rig (effect, { areaOption, areaOption, areaOption }, feedback);
                rig.set (Word::beatMs, 100);
                rig.play (noise (0.5f, seconds (1.0)));
                return rig.lever (2, noise (0.5f, seconds (4.0)));
            };

            EXPECT_EQ (
                largestDifference (pulledWith (option, feedbackOption), pulledWith (endOption, endFeedbackOption)),
                0.0f)
                << static_cast<int> (effect) << ", option " << option;
        }
}

TEST (ReleaseFx, TheDrySignalIsBackExactlyTenBlocksAfterTheLever)
{
    const auto input = noise (0.5f, blocks (100));

    for (auto effect : { ReleaseEffect::echo, ReleaseEffect::vinylBrake, ReleaseEffect::backSpin })
    {
        ReleaseRig rig (effect, { 0, 0, 0 });
        rig.play (input);
        rig.lever (2, input);

        const auto output = rig.lever (0, input);
        EXPECT_GT (largestDifference (between (output, blocks (4), blocks (5)), from (input, blocks (4))), 0.1f);
        EXPECT_LT (largestDifference (from (output, blocks (10)), from (input, blocks (10))), 1.0e-5f);
        EXPECT_EQ (largestDifference (from (output, blocks (11)), from (input, blocks (11))), 0.0f);
    }
}

TEST (ReleaseFx, TheSwitchMovedUnderAPulledLeverPassesThroughSilenceToTheNewEffect)
{
    ReleaseRig rig (ReleaseEffect::echo, { 5, 5, 5 });
    const auto input = sine (1000.0, 0.2f, 3 * beat);
    rig.lever (1, between (input, 0, beat / 2));

    rig.set (Word::releaseEffect, ReleaseEffect::vinylBrake);
    const auto output = rig.play (input);

    EXPECT_LT (peak (between (output, 155, 165)), 0.01f);
    EXPECT_NEAR (speedAt (output, 160 + 2 * beat), 0.5, 0.01);
}

TEST (ReleaseFx, TheSwitchMovedAtRestLetsTheLastPullFadeOutAndIsThenTaken)
{
    const auto tone = sine (100.0, 0.5f, 2 * beat);
    ReleaseRig rig (ReleaseEffect::vinylBrake, { 0, 0, 0 });
    rig.lever (1, between (tone, 0, beat));

    // The lever has been at rest for a block, and the stopped record is fading back to the music near a crest.
    constexpr int switched = blocks (6);
    auto output = rig.lever (0, between (tone, beat, beat + switched));
    rig.set (Word::releaseEffect, ReleaseEffect::echo);
    const auto later = rig.play (between (tone, beat + switched, 2 * beat));
    output.insert (output.end(), later.begin(), later.end());

    EXPECT_LT (largestStep (output), 1.5f * largestStep (tone));
    EXPECT_EQ (largestDifference (from (output, blocks (11)), from (tone, beat + blocks (11))), 0.0f);

    // The next pull finds the new effect in place, and need not pass through silence to reach it.
    const auto pulled = rig.lever (1, sine (1000.0, 0.5f, blocks (10)));
    EXPECT_GT (peak (between (pulled, blocks (4), blocks (6))), 0.25f);
}
} // namespace tvl::test
