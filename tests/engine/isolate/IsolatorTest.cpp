/*
 * Checks the three-band isolator and the switching that the Isolate effects share. The isolator
 * tests set crossover and range options, turn the knobs and compare single tones with the expected
 * gain. The IsolateFx tests look at the way in and out of an effect, at its reset and at its tail,
 * partly with exact equality.
 */
#include "IsolateRig.h"

namespace tvl::test
{
namespace
{
// Option 3 cuts down to silence and boosts up to 9 dB.
constexpr BandOptions widestRange { .min = 3, .max = 3 };
}

TEST (Isolator, EachCrossoverIsFlatWhenCentredAndSixDecibelsDownBesideAClosedBand)
{
    // Indexed by the option value and so not in rising order: option 0 is the middle frequency of
    // each list.
    constexpr std::array lowMidHz { 284.0, 100.0, 500.0 }, midHighHz { 4649.0, 2500.0, 6000.0 };
    IsolateRig rig (IsolateEffect::isolator);

    for (auto [lowMid, midHigh] : { std::pair { 0, 0 }, { 1, 2 }, { 2, 0 }, { 0, 1 } })
    {
        SCOPED_TRACE (testing::Message() << lowMid << ", " << midHigh);
        rig.set (Word::isolateFreq1, lowMid);
        rig.set (Word::isolateFreq2, midHigh);
        // 124 and 131 are off the exact centre but still have to give a flat response.
        rig.turn (Band::low, 124, widestRange);
        rig.turn (Band::high, 131, widestRange);

        for (double frequencyHz : { 60.0, lowMidHz[lowMid], 1150.0, midHighHz[midHigh], 15000.0 })
            EXPECT_NEAR (rig.responseDb (frequencyHz), 0.0, 0.25) << frequencyHz;

        rig.turn (Band::low, 0, widestRange);
        rig.turn (Band::high, 0, widestRange);
        // At a crossover each of the two neighbours supplies half of the amplitude. With one
        // closed, half is left: -6.02 dB.
        EXPECT_NEAR (rig.responseDb (lowMidHz[lowMid]), -6.02, 0.05);
        EXPECT_NEAR (rig.responseDb (midHighHz[midHigh]), -6.02, 0.05);
    }
}

TEST (Isolator, EachOptionSetsHowFarItsOwnBandCutsAndBoosts)
{
    for (auto band : allBands)
    {
        IsolateRig rig (IsolateEffect::isolator);

        for (int option = 0; option < 4; ++option)
        {
            rig.turn (band, 254, { .max = option });
            EXPECT_NEAR (rig.responseDb (toneHz[band]), 3.0 * option, 0.1);

            // The neighbouring bands leak a little.
            rig.turn (band, 1, { .min = option });
            const double gain = std::pow (10.0, rig.responseDb (toneHz[band]) / 20.0);
            // Compared as a gain because option 3 is silence, which has no level in decibels.
            // Option 0 gives 0.501, or -6 dB.
            EXPECT_NEAR (gain, option < 3 ? std::pow (10.0, -0.3 * (option + 1)) : 0.0, 0.008);
        }

        rig.turn (band, 62, widestRange);
        EXPECT_NEAR (rig.responseDb (toneHz[band]), -6.0, 0.15);

        // Half way up, the gain rather than the level is half way to +9 dB.
        rig.turn (band, 193, widestRange);
        // The boost runs from knob 131 to 254, so 193 is 62 of 123 steps up: a gain of 1.917, or
        // 5.65 dB.
        EXPECT_NEAR (rig.responseDb (toneHz[band]), decibels (1.0 + (2.8183830 - 1.0) * 62.0 / 123.0), 0.1);
    }
}

TEST (IsolateFx, ClosedBandsStayClosedOnTheWayInAndThePlainBusReturnsInFiveBlocks)
{
    IsolateRig rig (IsolateEffect::none);

    for (auto band : allBands)
        rig.turn (band, 0, widestRange);

    const auto input = noise (0.5f, blocks (20));
    // With no effect selected the bus is passed on bit for bit, although the three knobs are
    // already closed.
    EXPECT_EQ (rig.play (input), input);

    rig.set (Word::isolateEffect, IsolateEffect::isolator);
    const auto closing = rig.play (input);
    // Closed bands add nothing, so the output is only the plain bus fading out. After 80 frames it
    // is half way down.
    EXPECT_NEAR (closing[79].left, 0.5f * input[79].left, 1.0e-5f);
    EXPECT_EQ (peak (from (closing, blocks (5))), 0.0f);

    rig.set (Word::isolateEffect, IsolateEffect::none);
    EXPECT_LT (largestDifference (from (rig.play (input), blocks (5)), from (input, blocks (5))), 1.0e-6f);
}

TEST (IsolateFx, EveryEffectEndsInExactSilenceAndAResetForgetsEverything)
{
    using enum IsolateEffect;
    const auto input = noise (0.5f, seconds (0.3));

    for (auto effect : { isolator, cutAdd, transRoll, gateDrive })
    {
        EngineRig rig;
        rig.set (Word::isolateEffect, effect);
        rig.set (Word::isoMidVolume, 20);
        rig.set (Word::isoLowVolume, 150);
        const auto panel = rig.engine.mailbox;
        const auto first = rig.play (input);

        rig.engine.reset();
        // The panel and the place in the beat are put back after the reset, so the two runs differ
        // only in what the engine might still remember.
        rig.engine.mailbox = panel;
        rig.sixteenths = 0.0;
        EXPECT_EQ (largestDifference (rig.play (input), first), 0.0f);

        rig.set (Word::isoLowVolume, 128);
        // The low knob returns to the centre and the tail gets 0.9 s to end. Exactly 0.0f means
        // that it stops and does not shrink for ever.
        EXPECT_EQ (peak (from (rig.play (silence (seconds (1.0))), seconds (0.9))), 0.0f);
    }
}
} // namespace tvl::test
