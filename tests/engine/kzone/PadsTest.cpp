/*
 * Checks what K-ZONE pads do when the level, the mute, the bank or the whole sample set changes
 * while a pad may be sounding. Samples here hold a constant level, so the last frame of an output
 * tells which sample is heard and at what gain, and the largest step tells whether a change
 * clicked. Where a test joins the outputs of successive calls, the seams between them are measured
 * too.
 */
#include "KzoneRig.h"

#include <memory>

namespace tvl::test
{
namespace
{
// The engine is handed a bare pointer to this set, so the caller must keep it alive until
// samplesInUse() stops returning it.
std::unique_ptr<SampleBanks> samplesAt (float level)
{
    auto samples = std::make_unique<SampleBanks>();
    samples->slots.fill (constant (level, 4800));
    return samples;
}
} // namespace

TEST (Pads, TheLevelKnobRunsFromSilenceToPlusSixDecibelsAndEachTrackCanBeMuted)
{
    KzoneRig rig;
    rig.load (1, 2, constant (1.0f, seconds (1)));
    rig.hit (2, fadeFrames);

    // The gain rises in a straight line on each side of a flat centre from 124 to 131. Knob 192 is
    // halfway from 131 to 253, which gives 1 + 0.5 * 0.9953 = 1.4976.
    for (auto [knob, gain] :
         { std::pair { 2, 0.0 }, { 63, 0.5 }, { 124, 1.0 }, { 131, 1.0 }, { 192, 1.4976 }, { 253, 1.9953 } })
    {
        rig.set (Word::kzoneLevelVolume, knob);
        const auto output = rig.listen (fadeFrames + blockFrames);
        EXPECT_NEAR (output.back().left, gain, 1.0e-4) << knob;
        EXPECT_LT (largestStep (output), 0.007f);
    }

    rig.set (Word::padEnabled, 1, false);
    EXPECT_GT (rig.listen (2 * fadeFrames).back().left, 1.99f);
    rig.set (Word::padEnabled, 2, false);
    EXPECT_NEAR (soundingFrames (rig.listen (2 * fadeFrames)), fadeFrames, 1);
}

TEST (Pads, ABankChangeFadesOutAndPlaysTheHitsItMetOnTheNewBank)
{
    const auto kick = KzoneRig().hit (0, blocks (30));

    KzoneRig rig;
    rig.samples.slots[SampleBanks::slotIndex (1, 3)] = constant (-0.25f, seconds (1));
    rig.load (1, 0, constant (0.5f, seconds (1)));
    auto output = rig.hit (0, blocks (10));

    rig.set (Word::activeBank, 2);
    output = output + rig.hit (3, blocks (20));
    EXPECT_EQ (output.back().left, -0.25f);
    EXPECT_LT (largestStep (output), 0.004f);

    // The drums come in at their full attack.
    rig.set (Word::activeBank, 0);
    // The hit comes two blocks into the fade and waits out the other three, so the kick is
    // compared from blocks (3).
    rig.listen (blocks (2));
    EXPECT_EQ (largestDifference (from (rig.hit (0, blocks (33)), blocks (3)), kick), 0.0f);
}

TEST (Pads, AHitSurvivesABankChangeThatIsTakenBack)
{
    KzoneRig rig;
    rig.load (1, 0, constant (0.5f, seconds (1)));
    rig.set (Word::activeBank, 2);
    // One block starts the fade towards bank 2 without finishing it.
    rig.listen (blockFrames);
    rig.set (Word::activeBank, 1);

    EXPECT_EQ (rig.hit (0, blocks (20)).back().left, 0.5f);
}

TEST (Pads, SoundingSamplesAreFadedOutBeforeTheyAreLetGo)
{
    KzoneRig rig;
    rig.set (Word::activeBank, 1);
    auto samples = samplesAt (0.5f);
    rig.engine.offerSamples (samples.get());
    rig.listen (2 * fadeFrames);
    auto output = rig.hit (0, blocks (10));

    const auto next = samplesAt (-0.25f);
    rig.engine.offerSamples (next.get());
    // This stops one block short of a full fade, so the old set must still be in use.
    output = output + rig.hit (1, fadeFrames - blockFrames);
    EXPECT_EQ (rig.engine.samplesInUse(), samples.get());

    output = output + rig.listen (blockFrames);
    ASSERT_EQ (rig.engine.samplesInUse(), next.get());
    // The old set is destroyed before more frames are played: from here the engine must not read
    // it again.
    samples.reset();

    output = output + rig.listen (blocks (10));
    EXPECT_EQ (output.back().left, -0.25f);

    rig.engine.offerSamples (nullptr);
    output = output + rig.hit (0, blocks (20));
    EXPECT_EQ (rig.engine.samplesInUse(), nullptr);
    EXPECT_EQ (output.back().left, 0.0f);
    EXPECT_LT (largestStep (output), 0.004f);
}

TEST (Pads, NewSamplesAreTakenAtOnceUnderTheDrumsAndAtAReset)
{
    const auto kick = KzoneRig().hit (0, blocks (30));
    const auto first = samplesAt (0.5f), second = samplesAt (0.25f);

    KzoneRig rig;
    rig.hit (0, blocks (10));
    rig.engine.offerSamples (first.get());
    EXPECT_EQ (rig.engine.samplesInUse(), first.get());
    EXPECT_EQ (largestDifference (rig.listen (blocks (20)), from (kick, blocks (10))), 0.0f);

    rig.set (Word::activeBank, 1);
    rig.hit (0, blocks (20));
    rig.engine.offerSamples (second.get());
    const auto panel = rig.engine.mailbox;
    rig.engine.reset();
    EXPECT_EQ (rig.engine.samplesInUse(), second.get());

    rig.engine.mailbox = panel;
    // The pad that sounded before the reset must not resume, although the mailbox is back as it
    // was.
    EXPECT_EQ (peak (rig.listen (blocks (20))), 0.0f);
    EXPECT_EQ (rig.hit (0, blocks (20)).back().left, 0.25f);
}
} // namespace tvl::test
