/*
 * Steers a beat clock by a scripted play head and compares the two positions at the end of a host
 * call. In each call the transport reads the play head once and then steers the clock block by
 * block, after which the script moves the play head on. Both thus stand at the end of the same
 * stretch, and a clock that follows must agree to within rounding.
 */
#include "support/ProcessorRig.h"

#include <gtest/gtest.h>

namespace tvl::test
{
namespace
{
// 120 BPM is 2 beats a second, and 48000 / 32 is 1500 blocks a second.
constexpr double beatsPerBlockAt120 = 1.0 / 750.0;

/** A transport and its clock, in a host whose calls are whole engine blocks. */
struct Follower
{
    // The position moves even while the host is stopped, unless beatsPerBlock is 0.
    void call (int numBlocks, double beatsPerBlock = beatsPerBlockAt120)
    {
        transport.readHostPlayHead (&playHead, blocks (numBlocks));

        for (int i = 0; i < numBlocks; ++i)
            clock.advance (transport.steer (clock, autoOn, 120.0, 0));

        playHead.ppq += numBlocks * beatsPerBlock;
    }

    ScriptedPlayHead playHead;
    HostTransport transport;
    BeatClock clock;
    bool autoOn = true;
};
} // namespace

TEST (HostTransport, TheClockKeepsUpWithThePositionThroughStartsLoopsAndUnevenCalls)
{
    Follower follower;

    for (double start : { 8.0, 32.25, 2.0 })
    {
        follower.playHead.ppq = start;

        for (int numBlocks : { 100, 1, 64, 3, 128 })
        {
            follower.call (numBlocks);
            EXPECT_NEAR (follower.clock.getPosition(), follower.playHead.ppq, 1.0e-9);
        }
    }

    // A position that moves faster than the tempo says is believed.
    follower.call (16, 2.0 * beatsPerBlockAt120);
    // The faster pace shows only once a second position is read, so the 16 blocks before are not
    // checked. This call has to make up their lag and keep the pace too.
    follower.call (50, 2.0 * beatsPerBlockAt120);
    EXPECT_NEAR (follower.clock.getPosition(), follower.playHead.ppq, 1.0e-9);
}

TEST (HostTransport, AStartDoesNotTakeTheStepFromWhereTheHostStoodStill)
{
    Follower follower;
    follower.playHead.playing = false;
    follower.playHead.ppq = 7.95;
    follower.call (75, 0.0);

    follower.playHead.playing = true;
    follower.playHead.ppq = 8.0;
    follower.call (75);
    // The step from 7.95 to 8.0 over 75 blocks would look like half the tempo, and the clock would
    // end at 8.05 instead of 8.1.
    EXPECT_NEAR (follower.clock.getPosition(), follower.playHead.ppq, 1.0e-9);
}

TEST (HostTransport, WithoutAutoTheClockStartsWithTheTransportAndThenRunsFree)
{
    Follower follower;
    follower.autoOn = false;
    follower.playHead.playing = false;
    follower.call (300);
    EXPECT_NEAR (follower.clock.getPosition(), 0.4, 1.0e-9);

    follower.playHead.playing = true;
    follower.playHead.ppq = 17.3;
    follower.call (75, 0.01);
    follower.call (75, 0.01);
    // The clock restarts at zero and runs 150 / 750 = 0.2 beats at its own 120 BPM, whatever the
    // host's position and pace.
    EXPECT_NEAR (follower.clock.getPosition(), 0.2, 1.0e-9);
}

TEST (HostTransport, ATempoOrPositionThatIsNoNumberIsIgnored)
{
    for (double bad : { std::nan (""), std::numeric_limits<double>::infinity() })
    {
        Follower follower;
        follower.playHead.bpm = 133.0;
        follower.call (75);

        follower.playHead.bpm = follower.playHead.ppq = bad;
        follower.call (75);
        EXPECT_EQ (follower.transport.bpm(), 133.0);
        // All 150 blocks ran at the 120 BPM given to steer(); at the host's 133 they would make
        // 0.222 beats.
        EXPECT_NEAR (follower.clock.getPosition(), 0.2, 1.0e-9);

        // Without a play head the last tempo is dropped for 120, whereas a bad number leaves it in
        // place.
        follower.transport.readHostPlayHead (nullptr, 32.0);
        EXPECT_EQ (follower.transport.bpm(), 120.0);
        EXPECT_FALSE (follower.transport.isPlaying());
    }
}
} // namespace tvl::test
