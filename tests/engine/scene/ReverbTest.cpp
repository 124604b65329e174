/*
 * Checks the two reverbs from outside and their laws from inside. The first tests play sound
 * through a ReverbRig and measure warm-up, clicks, decay time, first reflection, pitch bend and
 * dry level; one feeds a comb line directly to check the frames that a gliding read picks. The
 * last two compare the functions of ReverbLaws with reference values. The reverb gives nothing
 * until its lines have filled, so a test of its sound has to play or wait beyond warmUp first.
 */
#include "SceneRig.h"
#include "scene/ReverbLaws.h"

namespace tvl::test
{
namespace
{
using Sizes = ReverbType::Sizes;
using Times = ReverbType::Times;

constexpr int warmUp = blocks (1 + 388);

struct ReverbRig : SceneRig
{
    // The decay range is set before any sound is played, so the whole run uses it.
    ReverbRig (SceneEffect effect, Knobs knobs, Times times = Times::normal) : SceneRig (effect, knobs)
    {
        set (Word::sceneSub1Time, times);
    }
};

double reverbSeconds (SceneRig& rig)
{
    const auto tail = rig.wait (seconds (1.0));
    // The windows are 0.6 s apart, so the drop between them scales to the time for 60 dB: 12 dB
    // would mean 0.6 * 60 / 12 = 3 s. The call uses up a second of the tail, and a second call
    // measures the tail from there.
    return 0.6 * 60.0
           / decibels (rms (between (tail, seconds (0.1), seconds (0.4))) / rms (from (tail, seconds (0.7))));
}

void expectCoefficients (const BiquadCoefficients& actual, const BiquadCoefficients& expected)
{
    using C = BiquadCoefficients;

    // Walks over the five fields by member pointer, so a failure concerns one coefficient and not
    // the whole filter.
    for (auto coefficient : { &C::b0, &C::b1, &C::b2, &C::a1, &C::a2 })
        EXPECT_NEAR (actual.*coefficient, expected.*coefficient, 2.0e-5f);
}
} // namespace

TEST (Reverb, IsSilentWhileItsLinesFill)
{
    // The noise lasts 14,400 frames and the warm-up 12,448, so the onset falls inside the run.
    for (auto effect : { SceneEffect::reverbUp, SceneEffect::reverbDown })
        EXPECT_EQ (onset (ReverbRig (effect, { 100, 128, 0 }).playWet (noise (0.3f, seconds (0.3))), 1.0e-6f), warmUp);
}

TEST (Reverb, NothingClicksWhileTheRoomKeepsItsSize)
{
    for (auto effect : { SceneEffect::reverbUp, SceneEffect::reverbDown })
    {
        ReverbRig rig (effect, { 100, 60, 0 });
        // 0.1 s holds 73 whole cycles of 730 Hz, so the repeated tone joins up without a step and
        // any click comes from the reverb.
        const auto tone = sine (730.0, 0.3f, seconds (0.1));
        Signal output;

        const auto playOn = [&] { std::ranges::copy (rig.play (tone), std::back_inserter (output)); };

        // Four rounds last 0.4 s, longer than the warm-up, so the reverb is sounding when the
        // first setting changes.
        for (int n = 0; n < 4; ++n)
            playOn();

        // One setting changes each round, including off and on again. The depth knob is left alone
        // because it sets the size of the room, and a moving size bends the pitch.
        for (auto [word, value] : { std::pair { Word::sub1Volume, 255 },
                                    { Word::sub2Volume, 100 },
                                    { Word::sceneSub2Type, 1 },
                                    { Word::sceneEffect, static_cast<int> (SceneEffect::none) },
                                    { Word::sceneEffect, static_cast<int> (effect) },
                                    { Word::sceneSub1Time, static_cast<int> (Times::longest) } })
        {
            rig.set (word, value);
            playOn();
        }

        EXPECT_LT (peak (from (trebleOf (output), seconds (0.1))), 2.0e-3f) << static_cast<int> (effect);
    }
}

TEST (Reverb, ItsDecayTimeFollowsSub1)
{
    struct Case
    {
        SceneEffect effect;
        Times times;
        int sub1;
        double seconds;
    };

    for (auto [effect, times, sub1, expected] : { Case { SceneEffect::reverbUp, Times::normal, 3, 1.0 },
                                                  Case { SceneEffect::reverbDown, Times::normal, 87, 2.815 },
                                                  Case { SceneEffect::reverbDown, Times::shortest, 66, 3.0 },
                                                  Case { SceneEffect::reverbUp, Times::longest, 87, 4.7 } })
    {
        ReverbRig rig (effect, { 100, 60, 0 }, times);
        rig.wait (blocks (2));
        // Sub1 starts at 60 and moves after two blocks, so the decay has to follow the knob, not
        // just its starting value.
        rig.set (Word::sub1Volume, sub1);
        rig.play (noise (0.3f, seconds (0.5)));
        EXPECT_NEAR (reverbSeconds (rig), expected, 0.1 * expected);
    }
}

TEST (Reverb, TurningTheDepthKnobOffEndsTheLongestTailWithinEightSeconds)
{
    ReverbRig rig (SceneEffect::reverbDown, { 4, 255, 0 }, Times::longest);
    rig.play (noise (0.3f, seconds (0.4)));
    EXPECT_GT (reverbSeconds (rig), 50.0);

    // One step down, from 4 to 3, turns the effect off. A tail that would last over 50 s must then
    // fall at the rate of an 8 s decay.
    rig.set (Word::sceneVolume, 3);
    EXPECT_NEAR (reverbSeconds (rig), 8.0, 0.8);
}

TEST (Reverb, TheFirstReflectionsComeAtTheShortestCombOfTheRoomThatTheKnobGives)
{
    struct Case
    {
        SceneEffect effect;
        Sizes sizes;
        int depth;
        double factor;
    };

    for (auto [effect, sizes, depth, factor] : { Case { SceneEffect::reverbUp, Sizes::wide, 129, 0.4875 },
                                                 Case { SceneEffect::reverbUp, Sizes::wide, 255, 0.3 },
                                                 Case { SceneEffect::reverbUp, Sizes::narrow, 66, 1.275 },
                                                 Case { SceneEffect::reverbDown, Sizes::wide, 255, 2.0803 },
                                                 Case { SceneEffect::reverbDown, Sizes::narrow, 129, 1.0692 } })
    {
        ReverbRig rig (effect, { depth, 0, 0 });
        rig.set (Word::sceneCenter, sizes);
        // Lets the lines open first; a click sent earlier would fall into the silent warm-up.
        rig.wait (warmUp);

        const auto response = rig.play (impulse (0, 1.0f, 2400));
        // The shortest comb is 1,032 frames long in a room of factor one, and the scaled length is
        // cut to a whole frame: 1032 * 0.3 = 309.6 gives 309. The search skips frame 0, which
        // holds the dry click.
        EXPECT_EQ (onset (from (response, 1), 0.0f) + 1, static_cast<int> (1032 * factor)) << factor;
    }
}

TEST (Reverb, TurningTheKnobUpBendsTheTailUpOrDown)
{
    for (auto effect : { SceneEffect::reverbUp, SceneEffect::reverbDown })
    {
        ReverbRig rig (effect, { 70, 255, 0 });
        rig.play (sine (1000.0, 0.3f, seconds (0.5)));
        // With the knob at rest the tail must keep the pitch of the tone that made it, within 2
        // per cent.
        EXPECT_NEAR (pitchHz (rig.wait (seconds (0.2))), 1000.0, 20.0);

        rig.set (Word::sceneVolume, 120);
        // The input has stopped, so only the moving read positions can shift the pitch. Waiting
        // 1.3 s gives the bend time to build up.
        const double bentHz = pitchHz (from (rig.wait (seconds (1.5)), seconds (1.3)));
        // The ratio is turned over for the downward reverb, so one limit serves both: above 1,300
        // Hz or below about 769 Hz.
        EXPECT_GT (effect == SceneEffect::reverbUp ? bentHz / 1000.0 : 1000.0 / bentHz, 1.3) << bentHz;
    }
}

TEST (Reverb, TheFastestDriftReadsTheFramesThatItPasses)
{
    ReverbNetwork::CombLine line;
    float next = 0.0f;

    // Writes a ramp in which each frame holds its own index, so a value read back names the frame
    // it came from. After 100 blocks of 32 frames the next index is 3,200.
    for (int n = 0; n < 100; ++n)
    {
        StereoBlock block;
        std::ranges::generate (block, [&] { return Frame::mono (next++); });
        line.push (block);
    }

    ReverbNetwork::Glide length { .value = { 1000.0f, 2000.0f }, .target = {}, .step = { -0.375f, 0.25f } };
    const auto read = SceneFx::modulatedRead (line, length);

    // The first frame uses the lengths as they stand: 3200 - 1000 = 2200 and 3200 - 2000 = 1200.
    EXPECT_EQ (read.front(), (Frame { 2200.0f, 1200.0f }));
    // The last frame comes 31 steps later. The left length is then 988.375 and counts as 988, so
    // 3231 - 988 = 2243; the right one is 2007.75, counts as 2007 and gives 1224.
    EXPECT_EQ (read.back(), (Frame { 2200.0f + 31 + 12, 1200.0f + 31 - 7 }));
    // The glide itself keeps its fractions and has moved on by 32 steps: 1000 - 12 and 2000 + 8.
    EXPECT_EQ (length.value, (Frame { 988.0f, 2008.0f }));
}

// The dry level is (255 - depth) / 126 over this half, so 192 gives 63 / 126 = 0.5.
TEST (Reverb, TheDownwardEffectsSwallowTheDrySignalOverTheKnobsSecondHalf)
{
    // Neither effect lets a constant into its own output.
    for (auto [depth, level] : { std::pair { 129, 1.0f }, std::pair { 192, 0.5f }, std::pair { 255, 0.0f } })
        for (auto effect : { SceneEffect::reverbDown, SceneEffect::spiralDown })
            EXPECT_NEAR (SceneRig (effect, { depth, 0, 0 }).play (constant (1.0f, blocks (60))).back().left, level,
                         0.01f);
}

TEST (ReverbLaws, TheFiltersMatchTheirReferenceRows)
{
    // At 3 the filter is exactly neutral, and at 4 it is already a band-pass: a b0 of one sign
    // with a b2 of the other blocks both a constant and half the sample rate.
    expectCoefficients (ReverbLaws::preFilter ({}, 3), passThrough);
    expectCoefficients (ReverbLaws::preFilter ({}, 4), { 0.58248f, 0, -0.58248f, -0.834715f, -0.16496f });
    expectCoefficients (ReverbLaws::preFilter ({}, 100), { 0.0611759f, 0, -0.0611759f, -1.87597f, 0.877648f });
    expectCoefficients (ReverbLaws::preFilter ({}, 255), { 0.0885275f, 0, -0.0885275f, -1.47887f, 0.822945f });
    // The narrow sizes use only part of the filter's travel: their top equals the default type at
    // 197.
    expectCoefficients (ReverbLaws::preFilter ({ .sizes = Sizes::narrow }, 255), ReverbLaws::preFilter ({}, 197));

    // Each pair is a chain of two sections: the first has its zeros at half the sample rate and
    // the second at 0 Hz, so both ends of the spectrum are cut.
    const auto highPass = ReverbLaws::toneFilter (0, 255), lowPass = ReverbLaws::toneFilter (1, 255);
    expectCoefficients (highPass[0], { 0.532616f, 1.06523f, 0.532616f, 0.833341f, 0.297123f });
    expectCoefficients (highPass[1], { 0.551967f, -1.10393f, 0.551967f, -0.891968f, 0.3159f });
    expectCoefficients (lowPass[0], { 0.000284899f, 0.000569798f, 0.000284899f, -1.95169f, 0.952832f });
    expectCoefficients (lowPass[1], { 0.995014f, -1.99003f, 0.995014f, -1.99f, 0.990053f });
    expectCoefficients (ReverbLaws::toneFilter (2, 4)[0], { 0.679863f, 0, -0.679863f, -0.630646f, -0.359726f });
    expectCoefficients (ReverbLaws::toneFilter (2, 255)[0], { 0.0615118f, 0, -0.0615118f, -1.86491f, 0.876976f });
}

TEST (ReverbLaws, TheLevelComesDownAsTheTimeGrows)
{
    struct Case
    {
        ReverbType type;
        float atShortTimes, atLongTimes;
    };

    // With the depth knob at 220, and Sub1 at 99 and 230.
    for (auto [type, atShortTimes, atLongTimes] : { Case { { true, Sizes::wide, Times::normal }, 0.6621f, 0.4644f },
                                                    Case { { true, Sizes::narrow, Times::normal }, 0.7000f, 0.5310f },
                                                    Case { { true, Sizes::wide, Times::longest }, 0.7636f, 0.4289f },
                                                    Case { { true, Sizes::narrow, Times::longest }, 0.6135f, 0.4654f },
                                                    Case { { false, Sizes::wide, Times::normal }, 0.7000f, 0.2707f },
                                                    Case { { false, Sizes::narrow, Times::normal }, 0.7000f, 0.2507f },
                                                    Case { { false, Sizes::wide, Times::longest }, 0.7000f, 0.2503f },
                                                    Case { { false, Sizes::narrow, Times::longest }, 0.5000f, 0.1777f },
                                                    Case { { true, Sizes::wide, Times::shortest }, 0.7000f, 0.7000f } })
    {
        // The first eight types must be quieter at Sub1 230 than at 99, while the one with the
        // shortest times keeps 0.7 at both.
        EXPECT_NEAR (ReverbLaws::outputLevel (type, 99, 220), atShortTimes, 1.0e-4f);
        EXPECT_NEAR (ReverbLaws::outputLevel (type, 230, 220), atLongTimes, 1.0e-4f);
    }
}
} // namespace tvl::test
