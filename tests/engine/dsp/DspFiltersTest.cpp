/*
 * Measures the filters from outside, by sending sines, noise and impulses through them block by
 * block. through() wraps coefficients and a fresh state into a block process, which the helpers
 * then run over a whole signal. The tests cover the designs' responses, the cascade, the shortcut
 * for silent blocks and resonance with feedback.
 */
#include "dsp/FilterDesign.h"
#include "support/Listening.h"

#include <gtest/gtest.h>

namespace tvl::test
{
using namespace DspFilters;
using namespace FilterDesign;

namespace
{
template <typename Process>
double responseDb (double frequencyHz, Process process)
{
    const auto output = inBlocks (sine (frequencyHz, 1.0f, seconds (0.3)), process);
    // The first 0.1 seconds are left out, so the filter's settling does not count. The sine has
    // amplitude 1, so the result is the gain itself.
    return decibels (amplitudeAt (from (output, seconds (0.1)), frequencyHz));
}

auto through (BiquadCoefficients c)
{
    // The state lives in the closure and carries over from block to block, hence mutable. Each
    // call of through() starts from rest.
    return [c, state = BiquadState {}] (StereoBlock& block) mutable { biquadStereo (block, block, c, state); };
}

auto through (FirstOrderCoefficients c)
{
    return [c, state = FirstOrderState {}] (StereoBlock& block) mutable { firstOrderStereo (block, block, c, state); };
}
} // namespace

TEST (DspFilters, EveryDesignIsThreeDecibelsDownAtItsCornerAndOpenInItsPassBand)
{
    const auto low = prewarped (500.0), high = prewarped (2000.0);
    const auto expectCorner = [] (auto coefficients, double cornerHz, double openHz)
    {
        // At the corner half the power is left: 10 × log10(0.5) = -3.01.
        EXPECT_NEAR (responseDb (cornerHz, through (coefficients)), -3.01, 0.02);
        EXPECT_NEAR (responseDb (openHz, through (coefficients)), 0.0, 0.02);
    };

    expectCorner (lowPass (high), 2000.0, 100.0);
    expectCorner (highPass (low), 500.0, 15000.0);
    expectCorner (firstOrderLowPass (high), 2000.0, 100.0);
    expectCorner (firstOrderHighPass (low), 500.0, 15000.0);
    // 1000 Hz is the geometric middle of the band: the root of 500 × 2000.
    expectCorner (bandPass (low, high), 500.0, 1000.0);
    expectCorner (bandPass (low, high), 2000.0, 1000.0);
}

TEST (DspFilters, ACascadeSoundsExactlyLikeItsTwoSectionsInTurn)
{
    const auto c = highPass (prewarped (284.0));
    auto input = noise (1.0f, blocks (20));
    // Adds twenty silent blocks, so the tails must match exactly as well.
    input.resize (blocks (40));

    CascadeState state {};
    const auto together = inBlocks (input, [&] (StereoBlock& block) { biquadCascade2 (block, block, c, state); });

    EXPECT_EQ (together, inBlocks (inBlocks (input, through (c)), through (c)));
}

TEST (DspFilters, SilenceLetsATailRingOutAndEndInExactZeros)
{
    const auto expectRingOut = [] (auto coefficients)
    {
        // Frame 31 is the last of its block, so the whole tail falls into blocks whose input is
        // silent.
        const auto tail = inBlocks (impulse (31, 1.0f, seconds (1.0)), through (coefficients));

        // A whisper in every block keeps this one on the ordinary path.
        auto whispering = constant (1.0e-30f, blocks (10));
        whispering[31] = Frame::mono (1.0f);

        EXPECT_GT (peak (between (tail, 32, 64)), 1.0e-3f);
        EXPECT_LT (largestDifference (tail, inBlocks (whispering, through (coefficients))), 1.0e-9f);
        EXPECT_EQ (peak (from (tail, seconds (0.5))), 0.0f);
    };

    expectRingOut (lowPass (prewarped (200.0)));
    expectRingOut (lowPass (prewarped (1300.0), 0.5176));
    expectRingOut (firstOrderLowPass (prewarped (200.0)));
}

TEST (DspFilters, OnlyASampleOfAtLeastTheThresholdBreaksTheSilence)
{
    const float nearest = static_cast<float> (silenceThreshold);
    ASSERT_LT (static_cast<double> (nearest), silenceThreshold);

    // The nearest float lies just below the threshold and the next float above it, so the pair
    // straddles it. The sample is negative and in the right channel, which makes its size count
    // and not its sign.
    for (auto [sample, silent] : { std::pair { nearest, true }, { std::nextafter (nearest, 1.0f), false } })
    {
        StereoBlock block {};
        block[17].right = -sample;
        EXPECT_EQ (isSilent (block), silent) << sample;

        BiquadState state {};
        biquadStereo (block, block, lowPass (prewarped (1000.0)), state);
        EXPECT_EQ (peak (block) == 0.0f, silent) << sample;
    }
}

TEST (DspFilters, FeedbackLiftsAResonantFilterByTheLoopGain)
{
    // With a wire for the filter, half of the output fed back doubles a steady signal; a quarter gives four thirds.
    const ResonantCoefficients setting { passThrough, { 0.25f, 0.25f, 0.0f }, 0.5f };

    for (auto [filter, gain] : { std::pair { &resonantBiquad, 2.0f }, std::pair { &resonantBiquadFb, 4.0f / 3.0f } })
    {
        ResonantState state {};
        StereoBlock block;
        block.fill ({ 1.0f, -0.5f });
        filter (block, block, { setting, setting }, state);

        EXPECT_NEAR (block.back().left, gain, 1.0e-5f);
        EXPECT_NEAR (block.back().right, -0.5f * gain, 1.0e-5f);
    }
}
} // namespace tvl::test
