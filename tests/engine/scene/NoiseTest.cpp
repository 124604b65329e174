/*
 * Checks the noise effect's level, band, modulation and echoes. The noise needs no input, so most
 * tests just let a SceneRig wait and study what comes out; noiseWith does this for chosen knobs
 * and limits. Since a single frequency of noise is erratic, levels are compared as rms or as power
 * summed over a narrow band, and absolute values are taken relative to a reference run.
 */
#include "SceneRig.h"

namespace tvl::test
{
namespace
{
/** Up to its first echo. */
Signal noiseWith (SceneRig::Knobs knobs, int lowest = 1, int highest = 2, int range = 0)
{
    SceneRig rig (SceneEffect::noise, knobs);
    rig.set (Word::sceneSub1Lower, lowest);
    rig.set (Word::sceneSub1Upper, highest);
    rig.set (Word::sceneCenter, range);
    return rig.wait (SceneRig::beat / 2);
}

double powerAround (Excerpt signal, double centreHz)
{
    double power = 0.0;

    // Sums 21 points, 10 Hz apart, over 100 Hz either way, which evens out the noise.
    for (int n = -10; n <= 10; ++n)
        power += std::pow (amplitudeAt (signal, centreHz + 10.0 * n), 2);

    return power;
}
} // namespace

TEST (SceneNoise, IsTheSameInEveryInstanceWhateverTheMusicAndDiffersBetweenTheSides)
{
    SceneRig quiet (SceneEffect::noise, { 100, 200, 80 }), busy (SceneEffect::noise, { 100, 200, 80 });
    const auto alone = quiet.wait (seconds (0.5));

    EXPECT_GT (rms (alone), 0.02);
    // The rigs run side by side from the same start, one with music and one without, so the noise
    // may not depend on the input.
    EXPECT_LT (largestDifference (busy.playWet (noise (0.5f, seconds (0.5))), alone), 1.0e-6f);
    EXPECT_NE (alone.back().left, alone.back().right);
}

TEST (SceneNoise, Sub1TravelsBetweenTheTwoGainLimits)
{
    struct Case
    {
        int sub1, lowest, highest;
        double gain;
    };

    // With Sub1 at its top and both limits at 0 the gain is one, so dividing by this leaves just
    // the gain under test.
    const double unity = rms (noiseWith ({ 100, 255, 0 }, 0, 0));

    // Between the limits the position is (Sub1 - 3) / 242 up to 124 and (Sub1 - 10) / 242 from
    // 131, with a flat stretch between: 124 and 131 both give 121 / 242, halfway. The rows at 64
    // and 200 give 61 / 242 and 190 / 242.
    for (auto [sub1, lowest, highest, gain] :
         { Case { 3, 0, 0, 0.0 }, Case { 3, 1, 0, 0.1259 }, Case { 0, 7, 0, 1.9953 }, Case { 64, 0, 0, 61.0 / 242.0 },
           Case { 124, 3, 2, 1.2482 }, Case { 131, 3, 2, 1.2482 }, Case { 200, 0, 0, 190.0 / 242.0 },
           Case { 252, 0, 3, 2.8184 }, Case { 255, 0, 4, 0.1259 } })
        EXPECT_NEAR (rms (noiseWith ({ 100, sub1, 0 }, lowest, highest)) / unity, gain, 1.0e-4) << sub1;
}

TEST (SceneNoise, ItsBandSitsFiftyStepsAboveTheKnobAtTheLevelThatTheKnobGives)
{
    struct Case
    {
        int depth, noiseRange, bpfRange;
        double level;
    };

    // Without resonance the noise is BPF echo's band, on white noise that peaks at 6, less 17 dB.
    for (auto [depth, noiseRange, bpfRange, level] : { Case { 45, 0, 0, 0.787 * 8.0 / 9.0 }, Case { 70, 1, 2, 0.7024 },
                                                       Case { 102, 2, 1, 0.5381 }, Case { 200, 0, 0, 0.1958 } })
    {
        // The band-pass echo is set 50 steps higher, so depth 45 is compared with 95. The two
        // effects number their ranges differently: 1 here is 2 there, and the reverse.
        SceneRig rig (SceneEffect::noise, { depth, 255, 0 }), band (SceneEffect::bpfEcho, { depth + 50, 0, 0 });
        rig.set (Word::sceneCenter, noiseRange);
        rig.set (Word::sceneSub1Upper, 0);
        band.set (Word::sceneCenter, bpfRange);

        for (auto* each : { &rig, &band })
        {
            // Half a beat is now 750 ms, so the first echo falls after the 0.7 s that are
            // measured.
            each->set (Word::beatMs, 1500);
            each->set (Word::sceneSub2ModResSelect, true);
        }

        // White noise at 17 dB down, a factor of 0.14125, with the band's peak of 6 put in by
        // hand. Two different noises are compared, hence the tolerance of 6 per cent.
        const auto expected = band.playWet (noise (6.0f * 0.14125f, seconds (0.7)));
        EXPECT_NEAR (rms (rig.wait (seconds (0.7))) / rms (expected), level, 0.06 * level) << depth;
    }
}

TEST (SceneNoise, TheDepthKnobSweepsItUpwards)
{
    const auto low = noiseWith ({ 40, 255, 0 }), high = noiseWith ({ 180, 255, 0 });

    EXPECT_GT (powerAround (low, 600.0), 10.0 * powerAround (low, 5000.0));
    EXPECT_GT (powerAround (high, 5000.0), 10.0 * powerAround (high, 600.0));
}

TEST (SceneNoise, TheSquareWaveThrowsItDownAndThenUp)
{
    // With Sub2 at 45 a cycle takes 8,160 frames.
    SceneRig rig (SceneEffect::noise, { 100, 255, 45 });
    rig.set (Word::sceneSub2ModType, ModulationShape::square);
    const auto output = rig.wait (8160);
    // The half cycle ends at 4,080 frames. The windows leave out the start and the crossing, where
    // the band is still moving.
    const auto low = between (output, 500, 4000), high = from (output, 4600);

    EXPECT_GT (powerAround (low, 700.0), 10.0 * powerAround (high, 700.0));
    EXPECT_GT (powerAround (high, 3300.0), 4.0 * powerAround (low, 3300.0));
}

TEST (SceneNoise, EchoesEveryHalfBeatOfTheNewestTempoAtHalfTheLevelOfTheLast)
{
    constexpr int halfBeat = seconds (0.2);

    SceneRig rig (SceneEffect::noise, { 100, 255, 0 });
    const auto burst = rig.wait (blocks (50));
    // The burst went in at the old tempo, yet its echoes must follow the one set afterwards.
    rig.set (Word::beatMs, 400);
    rig.select (SceneEffect::none);
    const auto tail = rig.wait (2 * halfBeat);

    for (int i : { 400, 900, 1500 })
    {
        // The tail begins 50 blocks after the burst did, so the echo of burst frame i lies that
        // much earlier than half a beat. The second echo has half the gain of the first, 0.175
        // against 0.35.
        EXPECT_NEAR (tail[halfBeat - blocks (50) + i].left, 0.35f * burst[i].left, 1.0e-6f);
        EXPECT_NEAR (tail[2 * halfBeat - blocks (50) + i].left, 0.175f * burst[i].left, 1.0e-6f);
    }
}
} // namespace tvl::test
