/*
 * Plays sampler loops through a simulated performance and checks at which beats they start. The
 * rig loads the same looped slot into two banks, the tests press pads and change parameters at
 * given beats, and expectStartsAt() turns the blips found in the output back into loop starts. A
 * counting listener checks the beat events that the sampler reports. The last test needs no
 * performance and checks the slot length arithmetic alone.
 */
#include "Performance.h"

namespace tvl::test
{
namespace
{
/** A loop of two beats at 120 BPM, from a 44.1 kHz file, in banks 1 and 2. It is silent but for a blip near its start.
 */
struct LoopPerformance : Performance
{
    /** In beats. It lies behind the fades of a restart. */
    static constexpr double blip = 0.05;

    explicit LoopPerformance (double bpm)
    {
        playHead.bpm = bpm;

        const auto banks = std::make_shared<SampleBanks>();
        Customization customization;

        for (int slot : { SampleBanks::slotIndex (0, 0), SampleBanks::slotIndex (1, 0) })
        {
            banks->slots[slot] = silence (seconds (1.0));
            // At 120 BPM two beats last a second, so halving the blip's position in beats gives it
            // in seconds.
            std::fill_n (banks->slots[slot].begin() + seconds (blip / 2.0), 800, Frame::mono (0.1f));
            // The tempo is in hundredths of a BPM: 12000 is 120 BPM. At 44100 Hz, 44100 frames
            // last one second, which is two beats.
            customization.slots[slot] = {
                .loaded = true, .end = 44100, .sampleRateHz = 44100, .tempo = 12000, .sync = true
            };
        }

        customization.banks = banks;
        customize (customization);
        automate (Param::bank1, 1);
    }

    /** A sample that still plays is faded out first, so it restarts up to six blocks after it is told to. */
    void expectStartsAt (const std::vector<double>& beats) const
    {
        auto starts = onsets();

        // Taking off three blocks centres the delay of zero to six blocks on zero. The tolerance
        // of five then leaves two blocks to spare on either side.
        for (auto& start : starts)
            start -= blip + blocks (3) / framesPerBeat();

        // Pointwise also compares the number of entries, so one start too many or too few fails as
        // well.
        EXPECT_THAT (starts, testing::Pointwise (testing::DoubleNear (blocks (5) / framesPerBeat()), beats));
    }
};

struct BeatCounter : ParameterListener
{
    void samplerPadsChanged (ParameterManager&, int padFlags, SamplerEvent event) override
    {
        // The flags must be exactly 2. An event that names other pads as well is not counted.
        if (event == SamplerEvent::loopBeat && padFlags == 2)
            ++beats;
    }

    int beats = 0;
};
} // namespace

TEST (SamplerLanes, ASyncedLoopStartsOnTheGridComesRoundOnItsBeatAndStopsAtASecondPress)
{
    for (double bpm : { 100.0, 120.0, 150.0 })
    {
        SCOPED_TRACE (bpm);
        LoopPerformance performance (bpm);
        performance.hitAt (0.3, Param::kick);
        performance.hitAt (5.2, Param::kick);
        performance.playUntil (7.0);
        // The press at 0.3 waits for the quarter beat at 0.5, and the loop returns every two
        // beats. The second press at 5.2 prevents the start at 6.5.
        performance.expectStartsAt ({ 0.5, 2.5, 4.5 });

        BeatCounter counter;
        performance.manager.addListener (&counter);
        // Beat events wait until this call delivers them, so a listener added after the playing
        // still gets them. It must be removed before the counter goes out of scope, which happens
        // before the performance ends.
        performance.processor->handleAsyncUpdate();
        performance.manager.removeListener (&counter);
        EXPECT_GE (counter.beats, 4);
        EXPECT_LE (counter.beats, 6);
    }
}

TEST (SamplerLanes, AWaitingLoopKeepsItsQuarterBeatWhenOverDubsFirstHitLaysItsGridThere)
{
    // Half a block at a time, so that one of the hits falls in the block that crosses the line.
    for (int halfBlocks = -4; halfBlocks <= 4; ++halfBlocks)
    {
        // At 120 BPM and 48 kHz a beat has 24000 frames, so half a block is blocks (1) / 48000
        // beats.
        const double hit = 0.5 + halfBlocks * blocks (1) / 48000.0;
        SCOPED_TRACE (hit);
        LoopPerformance performance (120.0);
        performance.hitAt (0.3, Param::kick);
        performance.playUntil (0.35);
        performance.automate (Param::overDub, 1);
        performance.hitAt (hit, Param::snare);
        performance.playUntil (1.2);

        performance.expectStartsAt ({ 0.5 });
    }
}

TEST (SamplerLanes, ALoopStartsAgainInANewBankAndAfterProcessingWasSwitchedOff)
{
    LoopPerformance performance (120.0);
    // Without quantising, the loop starts at 0.3 itself instead of waiting for 0.5.
    performance.automate (Param::quantize, 0);
    performance.hitAt (0.3, Param::kick);
    performance.playUntil (1.0);
    performance.automate (Param::bank2, 1);
    performance.playUntil (2.0);
    performance.processor->releaseResources();
    performance.processor->prepareToPlay (engineRateHz, 512);
    performance.playUntil (4.2);

    // The bank change at 1.0 and the restart of processing at 2.0 each start the loop anew. The
    // start at 4.0 is the one from 2.0 coming round after two beats.
    performance.expectStartsAt ({ 0.3, 1.0, 2.0, 4.0 });
}

TEST (SamplerLanes, WhileTheStripRepeatsTheLoopItsLaneLeavesItAlone)
{
    constexpr int oneBar = 6;

    LoopPerformance performance (120.0);
    performance.hitAt (0.3, Param::kick);
    performance.playUntil (0.9);

    auto customization = performance.manager.customizations.current();
    customization.table[padPositionEntry (0)] = oneBar;
    performance.customize (customization);
    performance.touch (0);
    performance.playUntil (5.2);

    // The strip takes over at 1.0 and repeats after a bar of four beats, at 5.0. Starts at 2.5 or
    // 4.5 would be the lane's own.
    performance.expectStartsAt ({ 0.5, 1.0, 5.0 });
}

TEST (SamplerLanes, ASlotLastsAWholeNumberOfQuarterBeatsAtTheCurrentTempo)
{
    const auto slot = [] (std::int64_t frames, int rateHz, int tempo)
    { return SlotInfo { .start = 1000, .end = 1000 + frames, .sampleRateHz = rateHz, .tempo = tempo }; };

    EXPECT_EQ (slotLengthMs (slot (88200, 44100, 12000), 120.0), 2000.0);
    // 100000 frames at 48 kHz and 120 BPM are 4.17 beats, which become 4.25. At 60 BPM that is
    // 4250 ms.
    EXPECT_EQ (slotLengthMs (slot (100000, 48000, 12000), 60.0), 4250.0);
    EXPECT_EQ (slotLengthMs (slot (720000, 48000, 24000), 40.0), 90000.0);
    // Without a tempo of its own, or without frames as in the next case, a slot lasts one quarter
    // beat, 125 ms at 120 BPM.
    EXPECT_EQ (slotLengthMs (slot (48000, 48000, 0), 120.0), 125.0);
    EXPECT_EQ (slotLengthMs ({}, 120.0), 125.0);
}
} // namespace tvl::test
