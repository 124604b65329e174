/*
 * Sends noise, impulses and constants through the Scene effects and checks the seams: depth at
 * zero, an effect switched off, swapped, resumed or restarted. The SceneFx tests build a rig,
 * change words in its mailbox and compare the blocks that follow with the input. The rig's state
 * carries over, so each play or wait goes on where the last one stopped and the order of calls is
 * part of the test. Comparisons are exact where the dry signal or silence must come through
 * untouched.
 */
#include "SceneRig.h"

namespace tvl::test
{
namespace
{
/** Plays long enough for the reverbs to wake and for the quarter-beat echoes to be full. */
void fillWithMusic (SceneRig& rig, unsigned seed = 1)
{
    rig.play (noise (0.3f, seconds (0.4), seed));
}
} // namespace

TEST (SceneFx, NoEffectAndAnUnknownEffectLeaveTheSignalUntouched)
{
    const auto input = noise (0.5f, blocks (20));

    for (int request : { 0, 11, -1 })
    {
        // The knobs are well up, so an effect that ran by mistake would show in the exact
        // comparison.
        SceneRig rig (static_cast<SceneEffect> (request), { 200, 200, 200 });
        EXPECT_EQ (rig.play (input), input);
    }
}

TEST (SceneFx, WithTheDepthKnobOffOnlyTheDrySignalIsHeard)
{
    const auto input = noise (0.5f, seconds (0.4));

    for (auto effect : allSceneEffects)
    {
        // A depth of 3 still counts as off, so the knob has a dead zone at its lower end. The
        // other knobs stay up to show that they add nothing on their own.
        SceneRig rig (effect, { 3, 64, 100 });
        EXPECT_EQ (largestDifference (rig.play (input), input), 0.0f) << static_cast<int> (effect);
    }
}

TEST (SceneFx, AnEffectSwitchedOffRingsOutUntilTheLeverReturns)
{
    for (auto effect : allSceneEffects)
    {
        SCOPED_TRACE (static_cast<int> (effect));
        SceneRig rig (effect, { 180, 64, 0 });
        rig.set (Word::sceneSub1Lower, 2);
        fillWithMusic (rig);

        rig.select (SceneEffect::none);
        rig.wait (seconds (0.1));
        EXPECT_GT (rms (rig.wait (seconds (0.1))), 1.0e-3);

        // The rig clears this word after one block, so the return is a single event. Block 4 still
        // differs from the input, and from block 5 on the output is the input exactly.
        rig.set (Word::leverReturned, true);
        const auto input = noise (0.3f, blocks (20));
        const auto output = rig.play (input);
        EXPECT_GT (largestDifference (between (output, blocks (4), blocks (5)), from (input, blocks (4))), 0.0f);
        EXPECT_EQ (largestDifference (from (output, blocks (5)), from (input, blocks (5))), 0.0f);
    }
}

TEST (SceneFx, ATailTakesNoNewInputAndPassesItDry)
{
    const auto input = noise (0.3f, seconds (0.3));

    for (auto effect : { SceneEffect::bpfEcho, SceneEffect::echo, SceneEffect::lpfEcho, SceneEffect::crushEcho,
                         SceneEffect::spiralUp, SceneEffect::reverbDown })
    {
        SceneRig rig (effect, { 255, 64, 0 });
        // The effect hears only silence before the switch, so it has no tail of its own. Whatever
        // is added to the noise later must come from input taken in after the switch.
        rig.wait (seconds (0.2));
        rig.select (SceneEffect::none);
        rig.wait (blocks (6));
        EXPECT_LT (largestDifference (rig.play (input), input), 1.0e-5f) << static_cast<int> (effect);
    }
}

TEST (SceneFx, PressingTheButtonAgainResumesATailWithoutARestart)
{
    SceneRig rig (SceneEffect::echo, { 192, 0, 0 });
    rig.wait (blocks (10));
    rig.play (impulse (0, 1.0f, blocks (1)));
    rig.select (SceneEffect::none);
    rig.wait (blocks (19));
    rig.select (SceneEffect::echo);

    // The first impulse came 20 blocks before this input, 1 block of its own and 19 of waiting, so
    // its echo is due at a quarter beat less 20 blocks. A restart would have lost it. The second
    // impulse shows that the echo takes input again.
    const auto output = rig.play (impulse (blocks (10), 1.0f, seconds (0.2)));
    EXPECT_NEAR (output[SceneRig::beat / 4 - blocks (20)].left, 1.0f, 0.01f);
    EXPECT_NEAR (output[SceneRig::beat / 4 + blocks (10)].left, 1.0f, 0.01f);
}

TEST (SceneFx, ALeverReturnThatAlsoSwitchesTheEffectOffLeavesNoTailAndBringsTheDrySignalBack)
{
    SceneRig rig (SceneEffect::hpfEcho, { 200, 64, 0 });
    fillWithMusic (rig);
    rig.select (SceneEffect::none);
    rig.set (Word::leverReturned, true);

    const auto output = rig.play (constant (1.0f, blocks (20)));
    // In the middle of the sixth block the dry signal is halfway up its ramp. The tolerance is
    // tight enough to catch any noise that still rings.
    EXPECT_NEAR (output[blocks (5) + 79].left, 0.5f, 1.0e-4f);
    EXPECT_EQ (largestDifference (from (output, blocks (10)), constant (1.0f, blocks (10))), 0.0f);
}

TEST (SceneFx, ASwitchFadesTheOldEffectOutWithItsOwnOptionsAndThenTheNewOneIn)
{
    // A low-pass lets a constant through, and a high-pass does not.
    SceneRig rig (SceneEffect::lpfEcho, { 255, 0, 0 });
    EXPECT_NEAR (rig.play (constant (1.0f, seconds (0.2))).back().left, 1.0f, 1.0e-3f);

    rig.select (SceneEffect::noise);
    // The option changes in the same block as the effect, yet it must reach only the new one. The
    // old effect still lets the constant through, so its fade reads 0.5 at frame 79 and 0 at frame
    // 159.
    rig.set (Word::sceneCenter, 2);
    const auto output = rig.play (constant (1.0f, blocks (11)));

    EXPECT_NEAR (output[79].left, 0.5f, 1.0e-3f);
    EXPECT_NEAR (output[159].left, 0.0f, 1.0e-3f);
    EXPECT_NEAR (output.back().left, 1.0f, 1.0e-3f);
    EXPECT_LT (largestStep (output), 1.01f * rampStep);
}

TEST (SceneFx, OnlyTheOptionsThatAnEffectCannotFollowRestartIt)
{
    struct Case
    {
        SceneEffect effect;
        Word option;
        bool restarts;
    };

    for (auto [effect, option, restarts] : { Case { SceneEffect::bpfEcho, Word::sceneSub1Feedback, true },
                                             Case { SceneEffect::hpfEcho, Word::sceneSub2ModResSelect, true },
                                             Case { SceneEffect::crushEcho, Word::sceneSub2ModType, true },
                                             Case { SceneEffect::reverbUp, Word::sceneSub1Time, true },
                                             Case { SceneEffect::reverbDown, Word::sceneCenter, true },
                                             Case { SceneEffect::reverbDown, Word::sceneSub2Type, false },
                                             Case { SceneEffect::lpfEcho, Word::sceneSub1Time, false },
                                             Case { SceneEffect::echo, Word::sceneCenter, false },
                                             Case { SceneEffect::echo, Word::sceneSub2Type, false } })
    {
        SceneRig rig (effect, { 100, 64, 0 });
        fillWithMusic (rig);
        rig.wait (seconds (0.05));
        // The value 1 is a change in every case, as the options start at 0 and the echo times at 2
        // or more.
        rig.set (option, 1);

        const auto output = rig.wait (seconds (0.3));
        // The input is silent by now, so an exact 0 means that the restart emptied the effect, and
        // anything else is the old tail going on.
        EXPECT_EQ (peak (from (output, blocks (5))) == 0.0f, restarts)
            << static_cast<int> (effect) << ", word " << static_cast<int> (option);
    }
}

TEST (SceneFx, NothingOfAnEarlierRunIsHeardAfterAStart)
{
    for (auto effect : allSceneEffects)
    {
        const auto runAfter = [effect] (unsigned seed)
        {
            SceneRig rig (effect, { 60, 255, 255 });
            rig.set (Word::sceneSub2Type, 1);
            rig.set (Word::beatMs, 100);
            fillWithMusic (rig, seed);
            // Only the music before this reset depends on the seed. What follows is the same in
            // both runs, so any difference is a remnant of the earlier run.
            SceneFx::reset (rig.scene);

            // The lengths shrink while the lines are still filling.
            rig.set (Word::beatMs, 400);
            rig.play (noise (0.3f, blocks (40)));
            rig.set (Word::beatMs, 60);
            rig.set (Word::sceneVolume, 250);
            return rig.play (noise (0.3f, seconds (0.3)));
        };

        EXPECT_EQ (largestDifference (runAfter (2), runAfter (3)), 0.0f) << static_cast<int> (effect);
    }
}

TEST (DelayLine, WhatWasWrittenBeforeARestartReadsAsSilence)
{
    DelayLine line;
    StereoBlock block;
    block.fill (Frame::mono (1.0f));

    line.push (block);
    line.restart();
    line.push (block);

    // A delay counts back from the end of the last push. Ten frames more than a block therefore
    // begin with 10 frames from before the restart, which read as 0, and then reach the new block.
    EXPECT_EQ (onset (line.delayedBy (blockFrames + 10), 0.0f), 10);
    EXPECT_EQ (peak (line.delayedBy (blocks (2))), 0.0f);
}
} // namespace tvl::test
