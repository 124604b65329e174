/*
 * Checks when drum hits, strip repeats and recorded hits sound, measured in beats of the simulated
 * host. Each test drives a performance along a time line: playUntil() renders up to a beat, and
 * touches, hits and parameter changes take effect from there. Afterwards onsets() gives the beats
 * at which something became audible, optionally from a given beat on or for one pad only. The
 * order of the calls is thus the score that is being played.
 */
#include "Performance.h"

namespace tvl::test
{
using testing::IsEmpty;

TEST (TriggerQuantiser, DrumHitsLandOnTheGridHoweverTheHostCutsItsBlocks)
{
    for (double rateHz : { 16000.0, 44100.0, 48000.0 })
    {
        for (const auto& lengths :
             { ProcessorRig::always (512), ProcessorRig::ragged (40), ProcessorRig::ragged (4000) })
        {
            Performance performance (rateHz);
            performance.blockLengths = lengths;
            performance.hit (Param::hihat);
            performance.playUntil (0.85);
            performance.touch (3);
            performance.playUntil (6.5);

            // Strip position 3 repeats once a beat. Looking only from 0.8 on leaves out the hit at
            // the very start.
            EXPECT_THAT (performance.onsets (0.8), areAt ({ 1.0, 2.0, 3.0, 4.0, 5.0, 6.0 }));
        }
    }
}

TEST (TriggerQuantiser, ASlightlyLateTouchSoundsAtOnceAndALaterOneWaits)
{
    // With quantising, a touch 0.028 beats late sounds at once and its repeats return to the grid.
    // At 0.04 late it waits for the next quarter beat, 1.25. Without quantising, the touch itself
    // sets the grid.
    const std::vector<std::tuple<double, bool, std::vector<double>>> cases {
        { 1.028, true, { 1.028, 1.5, 2.0 } },
        { 1.04, true, { 1.25, 1.75 } },
        { 1.04, false, { 1.04, 1.54, 2.04 } },
    };

    for (const auto& [touch, quantize, expected] : cases)
    {
        Performance performance;
        performance.loadBlips();
        performance.automate (Param::quantize, quantize ? 1 : 0);
        performance.hitAt (0.5, Param::snare);
        performance.playUntil (touch);
        performance.touch (2);
        performance.playUntil (2.1);
        // In the second case the next repeat would fall at 2.25, so it also shows that lifting the
        // finger ends the repeats.
        performance.lift();
        performance.playUntil (3.0);

        EXPECT_THAT (performance.onsets (0.9, Param::snare), areAt (expected));
    }
}

TEST (TriggerQuantiser, UnderHoldASlideMovesTheGridAndAKeyOnlyChoosesWhatRepeats)
{
    Performance performance;
    performance.loadBlips();
    performance.automate (Param::hold, 1);
    performance.hitAt (0.5, Param::kick);
    performance.playUntil (0.9);
    performance.touch (2);
    performance.playUntil (1.6);
    performance.touch (3);
    // Under hold the repeats outlast the finger. The slide at 1.6 has moved them to 1.75, 2.75 and
    // 3.75.
    performance.lift();
    // The clap makes no sound at 3.0. It only takes the kick's place from the repeat at 3.75 on.
    performance.hitAt (3.0, Param::clap);
    performance.playUntil (4.0);

    EXPECT_THAT (performance.onsets (0.0, Param::kick), areAt ({ 0.5, 1.0, 1.5, 1.75, 2.75 }));
    EXPECT_THAT (performance.onsets (0.0, Param::clap), areAt ({ 3.75 }));
}

TEST (TriggerQuantiser, ARecordedBarPlaysBackAndEachTrackCanBeMutedOrDeleted)
{
    Performance performance;
    performance.blockLengths = ProcessorRig::ragged (1000);
    performance.loadBlips();
    performance.automate (Param::overDub, 1);

    // Holds the edit button while the key is hit, so the hit chooses a track instead of sounding.
    const auto editAt = [&] (double beat, Param edit, Param key)
    {
        performance.playUntil (beat);
        performance.automate (edit, 1);
        performance.hit (key);
        performance.playUntil (beat + 0.1);
        performance.automate (edit, 0);
    };

    performance.hitAt (1.04, Param::kick);
    performance.hitAt (1.96, Param::snare);
    // The first mute silences the kick due at 9.0, and the second, at 11.0, lets the one at 13.0
    // through. Deleting the snare at 12.0 removes the one at 14.0.
    editAt (7.0, Param::muteButton, Param::kick);
    editAt (11.0, Param::muteButton, Param::kick);
    editAt (12.0, Param::deleteButton, Param::snare);
    performance.playUntil (15.0);
    // Switching over-dub off drops the recording: the kick due at 17.0 stays away although
    // over-dub is on again by then.
    performance.automate (Param::overDub, 0);
    performance.playUntil (15.5);
    performance.automate (Param::overDub, 1);
    performance.playUntil (17.5);

    // The live hit sounds at 1.04, where it was played, but its recording comes back on the grid
    // at 5.0.
    EXPECT_THAT (performance.onsets (0.0, Param::kick), areAt ({ 1.04, 5.0, 13.0 }));
    EXPECT_THAT (performance.onsets (0.0, Param::snare), areAt ({ 1.96, 6.0, 10.0 }));
}

TEST (TriggerQuantiser, TheStripsRepeatsAreRecordedAndAreMutedOrDeletedWithoutTheirHit)
{
    for (auto edit : { Param::muteButton, Param::deleteButton })
    {
        Performance performance;
        performance.loadBlips();
        performance.hitAt (0.2, Param::clap);
        performance.playUntil (0.5);
        performance.automate (Param::overDub, 1);
        performance.playUntil (0.95);
        performance.touch (1);
        performance.playUntil (1.4);
        performance.lift();
        performance.playUntil (7.0);
        performance.automate (edit, 1);
        performance.hit (Param::kzoneTouch);
        performance.playUntil (10.0);

        // The bar recorded from 1.0 comes round at 5.0. After the edit only the hit at 9.0 is
        // left, and the repeats at 9.25 and 9.5 are gone.
        EXPECT_THAT (performance.onsets (0.5), areAt ({ 1.0, 1.25, 1.5, 5.0, 5.25, 5.5, 9.0 }));
    }
}

TEST (TriggerQuantiser, AMutedTrackPlaysAgainOnceOverDubIsOff)
{
    Performance performance;
    performance.loadBlips();
    performance.automate (Param::overDub, 1);
    performance.automate (Param::muteButton, 1);
    performance.hitAt (0.2, Param::kick);
    performance.playUntil (0.4);
    performance.automate (Param::muteButton, 0);
    performance.hitAt (0.5, Param::kick);

    // The hit is still sounding, unheard, and must not be let out.
    performance.playUntil (0.51);
    performance.automate (Param::overDub, 0);
    performance.hitAt (1.0, Param::kick);
    performance.playUntil (1.2);

    EXPECT_THAT (performance.onsets(), areAt ({ 1.0 }));
}

TEST (TriggerQuantiser, AHitFromBeforeProcessingWasSwitchedOnStaysSilent)
{
    Performance performance;
    performance.hit (Param::kick);
    // Preparing to play discards hits that are still waiting, so an old press does not sound when
    // processing begins.
    performance.processor->prepareToPlay (engineRateHz, 512);
    performance.playUntil (0.2);

    EXPECT_THAT (performance.onsets(), IsEmpty());
}

TEST (TriggerQuantiser, TapsSetTheTempoAndTheDownbeat)
{
    Performance performance;
    performance.blockLengths = ProcessorRig::always (blockFrames);
    performance.loadBlips();
    performance.hitAt (0.2, Param::kick);
    performance.playUntil (0.4);
    performance.touch (3);
    performance.hitAt (0.6, Param::tap);
    performance.hitAt (1.4, Param::tap);
    performance.playUntil (4.0);

    // The taps are 0.8 beats apart, so the new beat is 0.8 of the old one and counts from the
    // second tap: 1.4 + 0.8 = 2.2, then 3.0 and 3.8. Without them the repeats would go on at 1.5
    // and 2.5.
    EXPECT_THAT (performance.onsets (0.3), areAt ({ 0.5, 2.2, 3.0, 3.8 }));
}
} // namespace tvl::test
