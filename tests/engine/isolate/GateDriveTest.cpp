/*
 * Checks the Gate/Drive effect, in which a knob below the centre zone gates its band and one above
 * it drives the band into clipping. The tests let the knobs settle, play tones or noise, and
 * compare the output with rates and gains worked out beforehand. In the gate and drive tests the
 * bands not under test are first shut with the hard gate, so that they add nothing to the measured
 * one.
 */
#include "IsolateRig.h"

namespace tvl::test
{
TEST (GateDrive, TheCentreZoneIsDryFromEitherSide)
{
    IsolateRig rig (IsolateEffect::gateDrive);

    // 108 and 147 lie near the two ends of the dry zone. Each is entered from both sides, so a
    // zone that depended on the direction of travel would show.
    for (auto [outside, inside] : { std::pair { 200, 147 }, { 200, 108 }, { 50, 108 }, { 50, 147 } })
    {
        for (int knob : { outside, inside })
        {
            for (auto band : allBands)
                rig.turn (band, knob);

            // Settling after the outside value matters too: otherwise the smoothed knob might
            // never leave the zone.
            rig.settle();
        }

        for (auto band : allBands)
            EXPECT_NEAR (rig.responseDb (toneHz[band]), 0.0, 0.1) << outside << " to " << inside;
    }
}

TEST (GateDrive, TheGatePassesHitsAndClosesBetweenThemAtItsCharactersRate)
{
    struct Case
    {
        Band band;
        int option, knob;
        double closingDbPerSecond;
    };

    for (auto [band, option, knob, closingDbPerSecond] :
         { Case { Band::high, 0, 0, 343.0 }, Case { Band::high, 1, 0, 144.3 }, Case { Band::high, 2, 80, 330.4 },
           Case { Band::mid, 0, 107, 69.3 }, Case { Band::mid, 1, 0, 138.9 }, Case { Band::mid, 2, 80, 238.0 },
           Case { Band::low, 0, 70, 204.6 }, Case { Band::low, 1, 0, 200.9 }, Case { Band::low, 2, 70, 233.9 } })
    {
        SCOPED_TRACE (closingDbPerSecond);
        IsolateRig rig (IsolateEffect::gateDrive);

        for (auto other : allBands)
            rig.turn (other, 0, { .min = 2 });

        // This replaces the hard setting that the loop above gave to this band as well.
        rig.turn (band, knob, { .min = option });
        rig.settle();

        auto beat = sine (toneHz[band], 0.04f, beats (1));
        // The burst adds to the sustain in phase, so the hit is 0.04 + 0.76 = 0.8 high and the
        // sustain lies 26 dB below it.
        addBurst (beat, 0, toneHz[band], 0.76f, seconds (0.1));
        // The first beat brings the gate into its steady cycle and only the second is measured.
        // Half a second holds whole cycles of each of the three tones, so the beats join without a
        // click.
        rig.play (beat);
        const auto output = rig.play (beat);

        const auto levelDb = [&, band = band] (double start)
        { return decibels (amplitudeAt (from (output, seconds (start)).first (seconds (0.05)), toneHz[band])); };

        EXPECT_NEAR (levelDb (0.05), decibels (0.8), 0.3);
        EXPECT_LT (levelDb (0.3), decibels (0.04) - 6.0);
        // Two windows 0.1 s apart give the slope. At 343 dB per second the level falls by 34.3 dB
        // between them.
        EXPECT_NEAR ((levelDb (0.25) - levelDb (0.35)) / 0.1, closingDbPerSecond, 1.0);
    }
}

TEST (GateDrive, TheHardGateEndsInSilence)
{
    IsolateRig rig (IsolateEffect::gateDrive);

    for (auto band : allBands)
        rig.turn (band, 0, { .min = 2 });

    rig.settle();
    // The comparison is exact, so the gate has to reach a gain of zero and not just a very small
    // one.
    EXPECT_EQ (peak (rig.play (noise (1.0f, seconds (0.1)))), 0.0f);
}

TEST (GateDrive, TheDriveClipsInProportionToTheBandsLevel)
{
    struct Case
    {
        Band band;
        int option, knob;
        double gain, ceiling, output;
    };

    for (auto [band, option, knob, gain, ceiling, output] :
         { Case { Band::low, 0, 255, 5.012, 0.48, 0.8682 }, Case { Band::low, 1, 255, 2.183, 0.583, 0.9366 },
           Case { Band::low, 2, 170, 2.641, 0.595, 0.842 }, Case { Band::mid, 0, 200, 6.142, 0.48, 0.4475 },
           Case { Band::mid, 1, 255, 4.565, 0.5485, 0.5048 }, Case { Band::mid, 2, 255, 39.81, 0.48, 0.3386 },
           Case { Band::high, 0, 148, 1.585, 0.48, 0.9672 }, Case { Band::high, 1, 255, 5.012, 0.5485, 0.5012 },
           Case { Band::high, 2, 255, 39.81, 0.48, 0.474 } })
    {
        // The high tone is one whose harmonics do not fold back onto it, and the tone filter takes 3 dB off it.
        const double frequencyHz = band == Band::high ? 13000.0 : toneHz[band];
        const double filtered = band == Band::high ? std::sqrt (0.5) : 1.0;

        // The fundamental of a clipped sine.
        const double clippedAt = ceiling / gain;
        // With a gain of 5.012 and a ceiling of 0.48, clipping begins at 0.0958 and the
        // fundamental is 0.610. Times the output of 0.8682 that is 0.530, or -5.5 dB.
        const double fundamental = gain * 2.0 / std::numbers::pi
                                   * (std::asin (clippedAt) + clippedAt * std::sqrt (1.0 - clippedAt * clippedAt));

        IsolateRig rig (IsolateEffect::gateDrive);

        for (auto other : allBands)
            rig.turn (other, 0, { .min = 2 });

        rig.turn (band, knob, { .max = option });

        // Both levels must give the same relative result. With a fixed ceiling the louder tone
        // would be clipped harder and come out lower.
        for (float level : { 0.1f, 0.8f })
        {
            rig.settle();
            const auto driven = rig.play (easedIn (sine (frequencyHz, level, seconds (0.3))));
            const double heard = amplitudeAt (from (driven, seconds (0.2)), frequencyHz);

            EXPECT_NEAR (decibels (heard / level), decibels (fundamental * output * filtered), 0.1)
                << gain << " at " << level;
        }
    }
}
} // namespace tvl::test
