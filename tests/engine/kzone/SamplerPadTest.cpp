/*
 * Checks how a pad plays a slot: which frames are heard, how it fades, and how the pitch knob and
 * the tempo change it. Without tempo sync a slot keeps its length, and the knob changes only its
 * pitch. With sync, the first pad changes the speed of the slot so that its beats fit the current
 * beat, which moves pitch and length together. The tests set the bank's sync data through
 * syncBank, load the slot, set the tempo and then hit, because the hit settles the speed.
 */
#include "KzoneRig.h"

namespace tvl::test
{
namespace
{
// Banks count from 1, as in Word::activeBank, but their slots and sync flags from 0. All pads of
// the bank get the same beat length, so a test can tell which of them follow it.
void syncBank (KzoneRig& rig, int bank, int slotBeatMs)
{
    rig.engine.slotMailbox.set (SlotWord::bankSync, bank - 1, true);

    for (int pad = 0; pad < numPads; ++pad)
        rig.engine.slotMailbox.set (SlotWord::slotBeatMs, SampleBanks::slotIndex (bank - 1, pad), slotBeatMs);
}

int beatMsAt (int bpm)
{
    // Whole milliseconds, rounded down: 61 BPM gives 983 and 999 BPM gives 60. Expected speeds
    // must be worked out from these values, not from the BPM.
    return 60000 / bpm;
}
} // namespace

TEST (SamplerPad, PlaysItsOwnSlotFrameForFrameBetweenTwoFades)
{
    constexpr int length = 10000;
    KzoneRig rig;

    // The slot number seeds the noise, so playing a wrong slot cannot pass for the right one.
    for (int slot = 0; slot < numSlots; ++slot)
        rig.samples.slots[slot] = noise (0.5f, length, slot);

    rig.engine.offerSamples (&rig.samples);

    for (auto [bank, pad] : { std::pair { 1, 0 }, { 2, 3 }, { 3, 1 }, { 4, 2 } })
    {
        rig.set (Word::activeBank, bank);
        rig.listen (2 * fadeFrames);
        const auto output = rig.hit (pad, length + blocks (20));
        // Playback begins with the second frame of the slot, which is why 10000 frames sound for
        // 9999.
        const auto audio = from (rig.samples.slots[SampleBanks::slotIndex (bank - 1, pad)], 1);

        EXPECT_EQ (largestDifference (between (output, fadeFrames, length - fadeFrames), from (audio, fadeFrames)),
                   0.0f);
        // The fades mirror each other: 79 sounding frames come before this one, and 79 follow
        // frame length - 81. Both stand at half level.
        EXPECT_NEAR (output[79].left, 0.5f * audio[79].left, 1.0e-5f);
        EXPECT_NEAR (output[length - 81].left, 0.5f * audio[length - 81].left, 1.0e-5f);
        EXPECT_EQ (soundingFrames (output), length - 1);
    }
}

TEST (SamplerPad, ARetriggerStartsAgainAfterAFadeAndAReleaseStops)
{
    KzoneRig rig;
    rig.load (1, 1, sine (110.0, 0.5f, seconds (1)));
    const auto first = rig.hit (1, blocks (31));

    for (auto code : { PadCode::start, PadCode::retrigger })
    {
        // The old pass first fades out, and only then does the new one begin, so the output is
        // fadeFrames longer than `first`.
        const auto again = rig.send (1, code, fadeFrames + blocks (31));
        EXPECT_EQ (largestDifference (from (again, fadeFrames), first), 0.0f);
        // Each pass leaves the tone 31 blocks in, just as `first` does, so `first` can stand in
        // for whichever pass came before.
        EXPECT_LT (largestStep (first + again), 0.011f);
    }

    EXPECT_NEAR (soundingFrames (rig.send (1, PadCode::release, blocks (50))), fadeFrames, 1);
    // On a pad that has stopped, a retrigger starts nothing.
    EXPECT_EQ (peak (rig.send (1, PadCode::retrigger, blocks (50))), 0.0f);
}

TEST (SamplerPad, AHitDuringTheLastFadeIsNotLost)
{
    KzoneRig rig;
    rig.load (1, 0, noise (0.5f, blocks (30)));
    const auto first = rig.hit (0, blocks (28));

    // The slot has two blocks left when the hit comes, and the new pass starts as soon as they are
    // over.
    EXPECT_EQ (largestDifference (from (rig.hit (0, blocks (30)), blocks (2)), first), 0.0f);
}

TEST (SamplerPad, ThePitchKnobReachesAnOctaveEitherWayAndStaysInTime)
{
    for (auto [knob, ratio] : { std::pair { 0, 0.5 }, { 255, 2.0 } })
    {
        KzoneRig rig;
        rig.load (1, 2, sine (3000.0, 0.5f, seconds (0.5)) + silence (seconds (0.6)));
        rig.set (Word::pitchVolume, knob);
        const auto output = rig.hit (2, seconds (1.2));

        EXPECT_NEAR (pitchHz (between (output, 0, seconds (0.4))) / 3000.0, ratio, 0.01 * ratio);
        EXPECT_NEAR (soundingFrames (output, 0.1f), seconds (0.5), 1200);
    }
}

TEST (SamplerPad, ASyncedLoopLastsItsBeatsAtTheTempoOfEachHit)
{
    KzoneRig rig;
    syncBank (rig, 2, 500);
    rig.load (2, 0, sine (400.0, 0.5f, seconds (0.5)));

    for (int beatMs : { 500, 480, 750, 1000, 1500, 125 })
    {
        SCOPED_TRACE (beatMs);
        rig.set (Word::beatMs, beatMs);

        // The second pass is a retrigger.
        rig.hit (0, blocks (20));
        rig.hit (0, fadeFrames);
        // The tempo changes once the new pass has begun. The pass must keep the speed it started
        // with, so 333 must not show in the results.
        rig.set (Word::beatMs, 333);
        const auto output = rig.listen ((beatMs + 50) * framesPerMs);

        // Speed and pitch go together: a beat of 480 ms plays the 500 ms loop at 500 / 480, so 400
        // Hz becomes 416.7 Hz and the loop lasts 480 * 48 = 23040 frames.
        EXPECT_NEAR (pitchHz (output), 400.0 * 500 / beatMs, 0.1);
        EXPECT_NEAR (soundingFrames (output), beatMs * framesPerMs, 2);
        EXPECT_LT (largestStep (output), 0.004f + largestStep (sine (400.0 * 500 / beatMs, 0.5f, 1000)));
    }
}

TEST (SamplerPad, ASyncedLoopCutOffAtItsCrestEndsWithoutAClick)
{
    // A quarter of a cycle past one beat, a low tone stands at its crest: played to its last frame, it would drop by
    // 0.5.
    constexpr double toneHz = 100.0;
    // One beat is 500 * 48 = 24000 frames, and a quarter of a 100 Hz cycle adds 48000 / 400 = 120.
    const auto loop = sine (toneHz, 0.5f, beatMsAt (120) * framesPerMs + engineRateHz / static_cast<int> (4 * toneHz));

    for (int bpm : { 120, 150, 60 })
    {
        KzoneRig rig;
        syncBank (rig, 1, beatMsAt (120));
        rig.load (1, 0, loop);
        rig.set (Word::beatMs, beatMsAt (bpm));
        const auto output = rig.hit (0, seconds (1.2));

        EXPECT_GT (soundingFrames (output), seconds (0.5 * 120 / bpm)) << bpm;
        EXPECT_LT (largestStep (output), 1.5f * largestStep (sine (toneHz * bpm / 120, 0.5f, 1000))) << bpm;
    }
}

TEST (SamplerPad, OnlyTheFirstPadFollowsTheTempoAndOnlyIfItsSampleHasOne)
{
    // Pad 1 has a beat length but does not follow it; pad 0 would follow, but 9 ms does not count
    // as a tempo. Both play at their own speed.
    for (auto [pad, slotBeatMs] : { std::pair { 1, 250 }, { 0, 9 } })
    {
        KzoneRig rig;
        syncBank (rig, 1, slotBeatMs);
        rig.load (1, pad, constant (0.5f, 4000));
        EXPECT_EQ (soundingFrames (rig.hit (pad, 9600)), 3999);
    }
}

TEST (SamplerPad, ASlotOfAnySizeAtAnyTempoEndsInTimeWithoutAClick)
{
    KzoneRig rig;

    for (int length : { 0, 1, 2, 100, 333 })
        for (int sampleBpm : { 40, 120, 999 })
            for (int bpm : { 40, 61, 120, 500, 999 })
                for (int knob : { 128, 0, 255 })
                {
                    SCOPED_TRACE (testing::Message() << length << " frames at " << sampleBpm << " BPM, played at "
                                                     << bpm << " BPM, knob " << knob);
                    syncBank (rig, 1, beatMsAt (sampleBpm));
                    rig.load (1, 0, constant (0.5f, length));
                    rig.set (Word::beatMs, beatMsAt (bpm));
                    rig.set (Word::pitchVolume, knob);

                    // Above four times its speed, a sample is played at the whole multiple below.
                    const double rate = static_cast<double> (beatMsAt (sampleBpm)) / beatMsAt (bpm);
                    // A 500 ms beat played at 120 ms gives a rate of 4.17, which becomes 4, so 333
                    // frames last 83. At a rate of 3 they last 111, and at 60 / 1500 = 0.04 they
                    // last 8325.
                    const int frames = static_cast<int> (length / (rate > 4.0 ? std::floor (rate) : rate));
                    // The three blocks beyond the expected end are there to catch a slot that
                    // sounds too long.
                    const auto output = rig.hit (0, frames + blocks (3));

                    ASSERT_LE (soundingFrames (output), frames);
                    ASSERT_LT (peak (output), 0.8f);
                    ASSERT_LT (largestStep (output), 0.015f);
                }
}
} // namespace tvl::test
