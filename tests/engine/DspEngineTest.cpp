/*
 * Plays signals through a whole engine and compares the output, the controls and the meters with
 * what the block count predicts.
 */
#include "support/EngineRig.h"

#include <gmock/gmock.h>

namespace tvl::test
{
TEST (DspEngine, FadesInAfterAResetAndThenPassesTheInputUntouched)
{
    EngineRig rig;
    const auto input = noise (0.5f, blocks (20));
    const auto output = rig.play (input);

    // The fade lasts 160 frames, five blocks of 32. Frame 79 is the 80th, so its gain is 80 / 160.
    EXPECT_NEAR (output[79].left, 0.5f * input[79].left, 1.0e-5f);
    EXPECT_EQ (largestDifference (from (output, 160), from (input, 160)), 0.0f);
}

TEST (DspEngine, TheInputKeepsItsLevelWhileItsSwitchIsThrownBackAndForth)
{
    EngineRig rig;
    rig.play (constant (1.0f, blocks (5)));

    // The uneven lengths throw the switch again after 2, 1 and 7 blocks, so that changes follow
    // each other both closely and at leisure.
    for (int length : { 2, 1, 7, 3 })
    {
        rig.set (Word::inputButton, ! rig.engine.mailbox.isOn (Word::inputButton));
        const auto input = constant (1.0f, blocks (length));
        EXPECT_LT (largestDifference (rig.play (input), input), 1.0e-5f);
    }
}

TEST (DspEngine, TheLeverStaysEngagedForFiveBlocksAfterItsReturn)
{
    EngineRig rig;
    rig.set (Word::leverReturned, true);
    std::vector<int> lever;

    for (int block = 0; block < 7; ++block)
    {
        rig.play (silence (blockFrames));
        lever.push_back (rig.engine.controls[Word::releaseLever]);
    }

    EXPECT_THAT (lever, testing::ElementsAre (1, 1, 1, 1, 1, 0, 0));
}

TEST (DspEngine, MetersLatchEverySixteenBlocksAndStopAtPlusNineDecibels)
{
    EngineRig rig;

    rig.play (sine (1000.0, 4.0f, blocks (15)));
    EXPECT_EQ (rig.engine.meters.latched.input, 0.0f);

    // The sixteenth block is silent, so the latched value must come from the fifteen before it. A
    // sine of 4.0 would be about 12 dB.
    rig.play (silence (blocks (1)));
    EXPECT_NEAR (decibels (rig.engine.meters.latched.input), 9.0, 1.0e-4);

    rig.play (constant (0.25f, blocks (16)));
    EXPECT_EQ (rig.engine.meters.latched.output, 0.25f);
}
} // namespace tvl::test
