/*
 * Checks how the level of a band is measured: through the whole engine with one tone per band,
 * then on the meter and the decimator alone with constant input.
 */
#include "IsolateRig.h"

namespace tvl::test
{
TEST (BandAnalysis, EachBandReportsTheLouderSideOfItsOwnTone)
{
    constexpr PerBand<float> amplitudes { 0.1f, 0.2f, 0.4f };
    auto chord = silence (seconds (1.0));

    for (auto band : allBands)
        addBurst (chord, 0, toneHz[band], amplitudes[band], seconds (1.0));

    // With the left side silent, an average of the two sides would report only half of the
    // amplitude.
    for (auto& frame : chord)
        frame.left = 0.0f;

    EngineRig rig;
    rig.play (easedIn (chord));

    for (auto band : allBands)
        EXPECT_NEAR (rig.engine.isolate.analysis.bandLevel[band], amplitudes[band], 0.004f);
}

TEST (BandAnalysis, TheLevelHoldsThroughShallowDipsAndLetsGoAfterALongOne)
{
    BandLevelMeter meter;

    const auto levelAfter = [&] (int count, float peak)
    {
        float level = 0.0f;

        while (--count >= 0)
            level = meter.measure (peak);

        return level;
    };

    EXPECT_EQ (levelAfter (1, 0.3f), 0.3f) << "the first window does not wait for its end";
    EXPECT_EQ (levelAfter (99, 1.0f), 1.0f);
    EXPECT_EQ (levelAfter (1199, 0.5f), 1.0f) << "the peak is remembered for 0.8 s";
    // This is the 1200th window in a row at 0.5, the first at which the old peak of 1.0 is
    // forgotten.
    EXPECT_EQ (levelAfter (1, 0.5f), 0.5f);
    EXPECT_EQ (levelAfter (5000, 0.8f), 1.0f) << "a dip of a fifth is no dip";

    levelAfter (1200 + 1800 + 1500, 0.5f);
    // 0.4 is a fifth below 0.5 and so no dip. If 1.0 were still held, 1300 windows would be enough
    // to let the level fall to 0.4.
    EXPECT_EQ (levelAfter (1300, 0.4f), 0.5f) << "the lower level is now the one that is held";
}

TEST (BlockDecimator, KeepsASteadyLevelThroughOverflowsAndWrapsAboveFullScale)
{
    for (auto [level, expected] : { std::pair { 0.75f, 0.75f }, { -0.25f, -0.25f }, { 1.5f, -0.5f } })
    {
        BlockDecimator decimator;
        StereoBlock block;
        // The right side is silent, so a left side of twice the level averages to the level. At
        // 1.5 the result wraps by 2.0 to -0.5.
        block.fill ({ 2.0f * level, 0.0f });

        for (int count = 0; count < 4; ++count)
            decimator.process (block);

        for (int count = 0; count < 10000; ++count)
            ASSERT_EQ (decimator.process (block), expected);
    }
}
} // namespace tvl::test
