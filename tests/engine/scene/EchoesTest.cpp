/*
 * Measures the repeats of the echo effects: the frame on which they arrive, their gain and the
 * band they keep. Most checks build a SceneRig from the depth, Sub1 and Sub2 knobs, write further
 * settings as words, send one click through echoesOf and read a repeat with onset or repeatGain.
 * The rig carries its state from call to call, so settings go in before the click, and a wait has
 * to separate a change from the measurement that depends on it. The band limits are the exception,
 * run directly on blocks without a rig.
 */
#include "SceneRig.h"

namespace tvl::test
{
namespace
{
constexpr int beat = SceneRig::beat;

/** The response to an impulse, played once every gate is open. */
Signal echoesOf (SceneRig& rig, int frames)
{
    // The wait is not part of the result, so the click sits on frame 0 and an index into the
    // response is a delay in frames.
    rig.wait (blocks (170));
    return rig.play (impulse (0, 1.0f, frames));
}

double repeatGain (Excerpt response, int at, double frequencyHz = 2000.0)
{
    // The window opens on the frame where the repeat is due and must close before the next one.
    // The tightest spacing measured here is a sixteenth of a beat, 1,500 frames, which leaves 100
    // to spare.
    return gainAt (between (response, at, at + 1400), frequencyHz);
}
} // namespace

TEST (Echo, RepeatsArriveOnTheFrameThatTempoAndSub1Give)
{
    struct Case
    {
        int beatMs, sub1, time, frames;
    };

    for (auto [beatMs, sub1, time, frames] :
         { Case { 500, 65, 2, 6000 }, Case { 500, 66, 3, 12000 }, Case { 400, 131, 3, 9600 },
           Case { 400, 132, 4, 14400 }, Case { 100, 193, 1, 600 }, Case { 61, 194, 0, 183 },
           Case { 100, 255, 7, 19200 }, Case { 1500, 255, 8, seconds (4.0) } })
    {
        SceneRig rig (SceneEffect::echo, { 192, sub1, 0 });
        rig.set (Word::beatMs, beatMs);
        // Sub1 picks one of four time settings, with edges above 65, 131 and 193: 65 still reads
        // slot 0, while 66 reads slot 1.
        const int timeSlot = (sub1 > 65 ? 1 : 0) + (sub1 > 131 ? 1 : 0) + (sub1 > 193 ? 1 : 0);
        rig.set (Word::sceneSub1Time, timeSlot, time);

        // Frame 0 holds the click itself, so the search starts on frame 1 and the 1 is added back.
        // For 61 ms at time 0 the delay is 61 * 48 / 16 = 183 frames.
        EXPECT_EQ (onset (from (echoesOf (rig, frames + 64), 1), 0.0f) + 1, frames) << beatMs << " ms, Sub1 " << sub1;
    }
}

TEST (Echo, TheDepthKnobSetsLevelAndFeedback)
{
    struct Case
    {
        int depth, fixedFeedback;
        double level, feedback;
    };

    // The first two levels fit (depth - 3) / 189: 63 / 189 is a third and 187 / 189 is 0.9894. The
    // last row shows that the fixed setting holds the feedback at 0.7 even with the knob at its
    // top.
    for (auto [depth, fixedFeedback, level, feedback] :
         { Case { 66, 0, 1.0 / 3.0, 0.7 }, Case { 190, 0, 0.9894, 0.8465 }, Case { 252, 0, 1.0, 0.993 },
           Case { 255, 1, 1.0, 0.7 } })
    {
        SceneRig rig (SceneEffect::echo, { depth, 0, 0 });
        rig.set (Word::sceneCenter, fixedFeedback);
        const auto response = echoesOf (rig, beat);

        EXPECT_NEAR (repeatGain (response, beat / 4), level, 1.0e-3) << depth;
        // The second repeat has gone round the loop once more, so it carries the level times one
        // feedback. At depth 190 that is 0.9894 * 0.8465 = 0.8375.
        EXPECT_NEAR (repeatGain (response, beat / 2), level * feedback, 1.0e-3) << depth;
    }
}

TEST (Echo, SwitchedOffAtFullDepthItRepeatsForEver)
{
    SceneRig rig (SceneEffect::echo, { 252, 0, 0 });
    echoesOf (rig, blocks (1));
    // While the effect is on, this depth feeds back 0.993, which would leave about 0.86 after the
    // 22 repeats between the two windows. The tail may only stay level if switching off raises the
    // feedback to one.
    rig.select (SceneEffect::none);

    const auto tail = rig.wait (seconds (3.0));
    EXPECT_NEAR (peak (from (tail, seconds (2.8))), peak (between (tail, 0, seconds (0.2))), 1.0e-5f);
    // Without this, a silent tail would pass the comparison above.
    EXPECT_GT (peak (tail), 0.99f);
}

TEST (Echo, Sub2SweepsAHighPassOverTheRepeats)
{
    struct Case
    {
        int type, sub2;
        double cornerHz;
    };

    for (auto [type, sub2, cornerHz] :
         { Case { 0, 255, 4129.0 }, Case { 1, 0, 150.0 }, Case { 1, 255, 2000.0 }, Case { 2, 255, 23500.0 } })
    {
        // At depth 192 the repeats are as loud as the input, so the 3 dB lost at the corner belong
        // to the filter alone. Sub2 starts at 100 and moves later, so the filter has to follow a
        // change.
        SceneRig rig (SceneEffect::echo, { 192, 0, 100 });
        rig.wait (blocks (10));
        rig.set (Word::sceneSub2Type, type);
        rig.set (Word::sub2Volume, sub2);
        EXPECT_NEAR (decibels (repeatGain (echoesOf (rig, beat / 2), beat / 4, cornerHz)), -3.01, 0.05) << cornerHz;
    }
}

TEST (EchoCore, Sub1PansTheInputAcrossFourTaps)
{
    struct Case
    {
        int sub1;
        std::array<double, numEchoTaps> gains;
    };

    // The taps' repeats would fall on each other, so each is heard in a run of its own.
    for (auto [sub1, gains] : { Case { 3, {} }, Case { 34, { 0.3486, 0, 0, 0 } }, Case { 96, { 0.3542, 0.3458, 0, 0 } },
                                Case { 190, { 0, 0, 0.6972, 0.0028 } }, Case { 252, { 0, 0, 0, 0.7 } } })
    {
        for (int tap = 0; tap < numEchoTaps; ++tap)
        {
            // At this depth the low-pass is wide open and the mix is nearly all input.
            SceneRig rig (SceneEffect::lpfEcho, { 9, sub1, 0 });
            // Takes the resonance out, which would otherwise colour the gain.
            rig.set (Word::sceneSub2ModResSelect, true);
            rig.set (Word::sceneSub2ResType, 2);

            // The tap under test repeats after an eighth of a beat and the others after two beats,
            // far beyond the quarter beat that is played.
            for (int other = 0; other < numEchoTaps; ++other)
                rig.set (Word::sceneSub1Time, other, other == tap ? 1 : 6);

            EXPECT_NEAR (repeatGain (echoesOf (rig, beat / 4), beat / 8), gains[tap], 2.0e-3)
                << sub1 << ", tap " << tap;
        }
    }
}

TEST (EchoCore, RepeatsArriveOnTheirFrameAndFallByTheChosenFeedback)
{
    struct Case
    {
        SceneEffect effect;
        int time, frames, option;
        double feedback;
    };

    for (auto [effect, time, frames, option, feedback] :
         { Case { SceneEffect::bpfEcho, 0, beat / 16, 0, 0.75 }, Case { SceneEffect::hpfEcho, 4, beat * 3 / 4, 1, 0.5 },
           Case { SceneEffect::lpfEcho, 6, beat * 2, 2, 0.9 }, Case { SceneEffect::crushEcho, 3, beat / 2, 2, 0.9 } })
    {
        SCOPED_TRACE (static_cast<int> (effect));
        SceneRig rig (effect, { 20, 255, 0 });
        rig.set (Word::sceneSub1Time, 3, time);
        rig.set (Word::sceneSub1Feedback, option);
        const auto response = echoesOf (rig, 2 * frames + 1500);

        // Starting 100 frames early leaves out the click and also proves that nothing arrives just
        // before the repeat.
        EXPECT_EQ (onset (from (response, frames - 100), 0.01f), 100);
        // The ratio of two repeats cancels the level they share, so only the feedback is left.
        EXPECT_NEAR (repeatGain (response, 2 * frames) / repeatGain (response, frames), feedback, 2.0e-3);
    }
}

TEST (EchoCore, TheBandLimitsAreSixDecibelsDownAtTheirCorners)
{
    struct Case
    {
        int lower, upper;
        double cornerHz;
    };

    // Each call starts from a fresh filter state, so no row hears the tail of another.
    const auto gainWith = [] (int lower, int upper, double frequencyHz)
    {
        EchoBandLimitState limits;
        const SceneOptions options { .sub1Lower = lower, .sub1Upper = upper };
        const auto limit = [&] (StereoBlock& block) { SceneFx::echoBandLimit (limits, options, block); };
        return decibels (gainAt (inBlocks (impulse (0, 1.0f, 4096), limit), frequencyHz));
    };

    // A corner here lies at half the level, not at 3 dB. The first three rows leave the upper
    // limit open, and the last two keep the lower one at 60 Hz, so one limit acts at a time.
    for (auto [lower, upper, cornerHz] : { Case { 0, 2, 60.0 }, Case { 1, 2, 284.0 }, Case { 2, 2, 500.0 },
                                           Case { 0, 0, 2500.0 }, Case { 0, 1, 4656.0 } })
        EXPECT_NEAR (gainWith (lower, upper, cornerHz), -6.02, 0.1) << cornerHz;

    EXPECT_NEAR (gainWith (2, 2, 20000.0), 0.0, 0.01);
}

TEST (SceneEchoes, ATempoChangeRespacesThemWithoutAClick)
{
    for (auto effect : { SceneEffect::echo, SceneEffect::bpfEcho })
    {
        SCOPED_TRACE (static_cast<int> (effect));
        SceneRig rig (effect, { 100, 65, 0 });
        rig.set (Word::sceneSub1Feedback, 1);

        // The delay shrinks by 20 ms, so a head that jumped would land on the opposite phase of this tone.
        const auto tone = sine (325.0, 0.25f, seconds (1.0));
        // The tone is cut at a block edge and continued from the same frame, so any click comes
        // from the delay. A quarter beat goes from 125 to 105 ms, and 325 Hz * 0.02 s is 6.5
        // cycles.
        auto output = rig.play (between (tone, 0, blocks (751)));
        rig.set (Word::beatMs, 420);
        std::ranges::copy (rig.play (from (tone, blocks (751))), std::back_inserter (output));
        EXPECT_LT (peak (from (trebleOf (output), seconds (0.4))), 2.0e-3f);

        rig.wait (seconds (2.0));
        // The delay must end up exact: 420 * 48 / 4 = 5,040 frames. Skipping 1,000 frames leaves
        // out the click.
        EXPECT_EQ (onset (from (rig.play (impulse (0, 1.0f, beat / 4)), 1000), 0.1f) + 1000, 420 * framesPerMs / 4);
    }
}
} // namespace tvl::test
