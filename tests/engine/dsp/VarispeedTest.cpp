/*
 * Measures audio read back at a changed speed, fed in two ways. playRecorded gives readVarispeed a
 * finished Recording half a block at a time with a moving reference, while playLive pushes blocks
 * into a ring and reads them back at a lag. In both, one voice outlives the blocks and carries the
 * reader's state from call to call. The tests then judge the output by pitch, onset, peak and
 * largest step between frames.
 */
#include "dsp/Varispeed.h"
#include "support/Listening.h"

#include <gtest/gtest.h>

namespace tvl::test
{
namespace
{
constexpr VarispeedControl inTime { 736, 736, 672, 672, 448 };
constexpr VarispeedControl trailing { 1088, 512, 512, 1024, 448 };
constexpr VarispeedControl trailingFar { 1088, 512, 1536, 1792, 384 };

double speedOf (VarispeedRate rate)
{
    return rate.faster ? 1.0 + rate.step : 1.0 - rate.step;
}

struct Recording
{
    // A position before the start or past the end reads as silence, so a head may run off either
    // end of the recording.
    Frame operator[] (int position) const
    {
        return position >= 0 && position < std::ssize (frames) ? frames[position] : Frame {};
    }

    Signal frames;
};

Signal playRecorded (const Recording& recording, VarispeedRate rate, VarispeedVoice voice = {})
{
    int reference = 0;

    return inBlocks (recording.frames,
                     [&] (StereoBlock& block)
                     {
                         // The reference moves on before the read, so the first call gets
                         // halfBlockFrames and not 0: it marks the end of the half being filled.
                         for (int half = 0; half < 2; ++half)
                             readVarispeed (voice, recording, reference += halfBlockFrames, rate, inTime,
                                            halfOf (block, half));
                     });
}

Signal playLive (Excerpt input, VarispeedRate rate, const VarispeedControl& control, int lag)
{
    StereoRing<4096> ring;
    VarispeedVoice voice { -lag };

    return inBlocks (input,
                     [&] (StereoBlock& block)
                     {
                         // The push has to come before the read, or the newest block would be
                         // missing from the ring and the lag would be a block longer.
                         ring.push (block);
                         readVarispeed (voice, ring, rate, control, block);
                     });
}

Signal burstAt (int start, int frames)
{
    auto signal = silence (frames);
    // The copy does not check its bounds, so start + 2400 must fit in the signal: 20000 + 2400
    // stays within 24000.
    std::ranges::copy (sine (1000.0, 0.5f, 2400), signal.begin() + start);
    return signal;
}
} // namespace

TEST (Varispeed, NormalSpeedPlaysWholeFramesThroughTheBandPass)
{
    const auto input = noise (0.5f, blocks (100));
    Signal filtered (input.size());
    BiquadState state;
    DspFilters::biquadStereo (input, filtered, varispeed::outputBandPass, state);

    // Half a frame of offset would blend neighbouring frames and dull the noise, so a match with
    // the filtered input shows that the fraction has no effect at normal speed.
    EXPECT_LT (largestDifference (playRecorded ({ input }, {}, { .fraction = 0.5f }), filtered), 1.0e-5f);
    EXPECT_LT (largestDifference (from (playLive (input, {}, trailing, 640), 640), filtered), 1.0e-5f);
}

TEST (Varispeed, ARecordingChangesPitchButNotTimeAndNeverClicks)
{
    for (VarispeedRate rate : { VarispeedRate { false, 0.5f }, { false, 0.1f }, { true, 0.41f }, { true, 1.0f } })
    {
        SCOPED_TRACE (speedOf (rate));
        const auto tone = playRecorded ({ sine (1000.0, 0.5f, seconds (0.6)) }, rate);
        const auto steady = between (tone, 0, seconds (0.5));

        EXPECT_NEAR (pitchHz (steady), 1000.0 * speedOf (rate), 40.0);
        EXPECT_LT (largestStep (steady), 1.5f * largestStep (sine (1000.0 * speedOf (rate), 0.5f, 480)));
        // A plain change of speed would move the burst to 40000 at half speed and to 10000 at
        // double speed.
        EXPECT_NEAR (onset (playRecorded ({ burstAt (20000, 24000) }, rate), 0.1f), 20000, 1500);
    }
}

TEST (Varispeed, AHeadThatSpeedsUpWhileItLagsCatchesUp)
{
    // Gaining 0.2 frames per frame, the head makes up its 500 frames in 2500, long before the
    // burst.
    const auto output = playRecorded ({ burstAt (20000, 24000) }, { true, 0.2f }, { -500 });

    EXPECT_NEAR (onset (output, 0.1f), 20000, 800);
}

TEST (Varispeed, LiveAudioChangesPitchWithoutEverCrossingTheWriteHead)
{
    struct Case
    {
        VarispeedRate rate;
        VarispeedControl control;
        int lag;
    };

    // At double speed the head gains a frame per frame and would use up its lag of 640 in 640
    // frames, so it has to keep dropping back. A jump that does not join up shows as a step
    // steeper than the tone's own.
    for (auto [rate, control, lag] : { Case { { false, 0.5f }, trailing, 640 },
                                       { { true, 1.0f }, trailing, 640 },
                                       { { true, 3.0f }, trailingFar, 1792 } })
    {
        SCOPED_TRACE (speedOf (rate));
        const auto output = playLive (sine (750.5, 0.5f, seconds (1)), rate, control, lag);
        const auto steady = from (output, 4096);

        EXPECT_NEAR (pitchHz (steady), 750.5 * speedOf (rate), 40.0);
        EXPECT_LT (largestStep (steady), 1.55f * largestStep (sine (750.5 * speedOf (rate), 0.5f, 480)));
    }
}

TEST (Varispeed, AHeadSlowedPastAStandstillStaysBounded)
{
    // A step of 1.01 gives a speed of -0.01, so the head creeps backwards. The bound is three
    // times the peak of the noise.
    EXPECT_LT (peak (playLive (noise (0.5f, seconds (1)), { false, 1.01f }, trailing, 640)), 1.5f);
}
} // namespace tvl::test
