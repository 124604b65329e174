/*
 * Plays signals through the whole processor at many host rates and compares what comes back with
 * the input, shifted by the latency it reports. Several checks ask for equality to the last bit,
 * since neither the cut of the blocks nor an earlier run may leave a trace in the output. Rates
 * that cannot be served, and a processor that has been released, must hand the input through
 * untouched.
 */
#include "support/ProcessorRig.h"

#include <gmock/gmock.h>

#include <numbers>

namespace tvl::test
{
namespace
{
/** The engine fades in after a reset. */
constexpr int fadedIn = blocks (8);
} // namespace

TEST (HostRateAdapter, AtTheEnginesRateTheInputComesBackExactlyOneBlockLate)
{
    const auto input = noise (0.5f, 10000);

    for (const auto& lengths : { ProcessorRig::always (1), ProcessorRig::always (50), ProcessorRig::always (4099),
                                 ProcessorRig::ragged (700) })
    {
        ProcessorRig rig;
        rig.blockLengths = lengths;
        const auto output = rig.play (input);

        EXPECT_EQ (rig.processor->getLatencySamples(), 32);
        EXPECT_EQ (peak (between (output, 0, 32)), 0.0f);
        // Output frame 288 is compared with input frame 256: eight blocks of 32 for the fade, and
        // 32 frames of delay. No resampling is needed at this rate, so the difference must be
        // exactly zero.
        EXPECT_EQ (largestDifference (from (output, fadedIn + 32), between (input, fadedIn, 10000 - 32)), 0.0f);
    }
}

TEST (HostRateAdapter, AtAnyRateASineComesBackAsLateAsReportedHoweverTheBlocksAreCut)
{
    for (int rateHz : { 8000, 11025, 22050, 32000, 44100, 47999, 88200, 96000, 176400, 192000, 384000, 1000000 })
    {
        SCOPED_TRACE (rateHz);
        const int length = rateHz / 10;
        const auto input = sine (1000.0, 0.5f, length, rateHz);

        ProcessorRig rig (rateHz);
        rig.blockLengths = ProcessorRig::always (length);
        const auto output = rig.play (input);
        // The first quarter is left out, as it holds the delay and the fade. The latency must stay
        // below that quarter, 200 frames at 8000 Hz, or the input range below would start before
        // zero.
        const auto steady = from (output, length / 4);
        EXPECT_NEAR (decibels (amplitudeAt (steady, 1000.0, rateHz) / 0.5), 0.0, 0.2);

        // The delay is right to the nearest sample, so the rest is what half a sample of this sine amounts to.
        const int latency = rig.processor->getLatencySamples();
        // A sine of 0.5 changes by at most 0.5 * 2 pi * 1000 / rateHz per sample, and half of that
        // is allowed: 0.196 at 8000 Hz.
        EXPECT_LT (largestDifference (steady, between (input, length / 4 - latency, length - latency)),
                   0.5 * std::numbers::pi * 1000.0 / rateHz + 0.002);

        for (int longest : { 3, 900 })
        {
            // Preparing again has to clear all that the last run left behind. The host announces
            // 16 frames, yet the blocks may be much longer.
            rig.processor->releaseResources();
            rig.processor->prepareToPlay (rateHz, 16);
            rig.blockLengths = ProcessorRig::ragged (longest);
            EXPECT_EQ (largestDifference (rig.play (input), output), 0.0f);
        }
    }
}

TEST (HostRateAdapter, AudioPassesUnchangedAtARateThatCannotBeServedAndWhileSwitchedOff)
{
    const auto input = noise (0.5f, 1000);
    ProcessorRig rig (44100.0);

    for (double rateHz : { 0.0, -1.0, 3.0e6, 1.0e300, std::nan ("") })
    {
        rig.processor->prepareToPlay (rateHz, 512);
        EXPECT_EQ (rig.processor->getLatencySamples(), 0);
        EXPECT_EQ (rig.play (input), input);
    }

    rig.processor->prepareToPlay (44100.0, 512);
    // The engine's delay alone makes the output differ, which shows that the processor recovers
    // from a rate it had to refuse.
    EXPECT_NE (rig.play (input), input);

    rig.processor->releaseResources();
    EXPECT_EQ (rig.play (input), input);
}

TEST (HostRateAdapter, AMonoHostHearsTheLeftSideOfAnEngineFedOnBoth)
{
    const auto input = sine (300.0, 0.5f, 4000);
    ProcessorRig mono (44100.0, 1), stereo (44100.0, 2);

    EXPECT_EQ (mono.play (input), stereo.play (input));
    EXPECT_FALSE (mono.processor->setChannelLayoutOfBus (false, 0, juce::AudioChannelSet::quadraphonic()));
}

TEST (HostRateAdapter, SamplesThatAreNotAudioCountAsSilence)
{
    auto clean = noise (0.5f, 4000);
    auto broken = clean;
    int position = 0;

    // The last of these is a finite number, so a test for NaN and infinity alone would let it
    // through.
    for (float bad : { std::nanf (""), std::numeric_limits<float>::infinity(), -1.0e30f })
    {
        position += 500;
        clean[position] = {};
        broken[position] = Frame::mono (bad);
    }

    ProcessorRig first (44100.0), second (44100.0);
    first.automate (Param::isolator, 1);
    second.automate (Param::isolator, 1);
    // At 44.1 kHz resampling blends neighbouring frames, so a bad sample that got in would spread.
    // Equality over the whole signal shows that it is replaced before that.
    EXPECT_EQ (first.play (broken), second.play (clean));
}
} // namespace tvl::test
