/*
 * Checks the building blocks that stretch a change over five blocks, and the ring that delays
 * sound.
 */
#include "dsp/Ramp.h"
#include "dsp/Ring.h"
#include "support/Listening.h"

#include <gtest/gtest.h>

namespace tvl::test
{
TEST (Ramp, LandsExactlyAfterFiveBlocksHoweverOftenItIsAsked)
{
    Ramp ramp (0.1f);

    for (int block = 1; block <= 5; ++block)
    {
        // Asking again for the same target must not start the ramp afresh: each block still adds
        // 0.8 / 5 = 0.16.
        ramp.moveTo (0.9f);
        EXPECT_NEAR (ramp.nextBlock().back(), 0.1f + 0.16f * static_cast<float> (block), 1.0e-5f);
    }

    EXPECT_EQ (ramp.value(), 0.9f);
    EXPECT_FALSE (ramp.isMoving());
}

TEST (Fade, FallsSilentInTheFifthBlockAndTurnsRoundFromTheLevelReached)
{
    Fade fade;
    const auto blocksUntilSilent = [&fade]
    {
        fade.fadeOut();
        int count = 0;

        do
        {
            fade.nextBlock();
            ++count;
        } while (! fade.endBlock());

        return count;
    };

    EXPECT_EQ (blocksUntilSilent(), 5);

    fade.fadeIn();
    fade.nextBlock();
    fade.nextBlock();
    // Two blocks of fading in reach 2/5 of the full level, so the way back takes two blocks and
    // not five.
    EXPECT_EQ (blocksUntilSilent(), 2);
}

TEST (Ring, DelaysAcrossItsEnd)
{
    StereoRing<blocks (3)> ring;
    const auto input = noise (1.0f, blocks (10));
    const auto output = inBlocks (input,
                                  [&ring] (StereoBlock& block)
                                  {
                                      // Read before the push, so 75 counts back from the start of
                                      // this block. The 320 frames wrap round the ring of 96
                                      // several times.
                                      const auto delayed = ring.delayedBy (75);
                                      ring.push (block);
                                      block = delayed;
                                  });

    EXPECT_EQ (peak (between (output, 0, 75)), 0.0f);
    EXPECT_EQ (largestDifference (from (output, 75), input), 0.0f);
}
} // namespace tvl::test
