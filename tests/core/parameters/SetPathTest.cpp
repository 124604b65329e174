/*
 * Follows a parameter's value from the panel or the host into the manager and out again to the
 * audio block, the host and the panel. Two plain tests first check the conversion tables and the
 * level LEDs. The others write through hostWrites or setParameter for the host, and through
 * setRawValue, toggleButton and their like for the panel, because the two sides have different
 * rights and are told different things. The block sees a change at once, whereas shown, which
 * records what the panel was told, may need advance to run the waiting messages.
 */
#include "parameters/LevelLeds.h"
#include "support/ManagerRig.h"

#include <gmock/gmock.h>

namespace tvl::test
{
using testing::ElementsAre;
using testing::IsEmpty;

struct SetPath : testing::Test, ManagerRig
{
    // Adds up the values, which is a count only for groups whose members are 0 or 1.
    int numOn (ParamRange group) const
    {
        int count = 0;

        for (auto id : group)
            count += value (id);

        return count;
    }
};

TEST (ParameterTable, EveryValueSurvivesTheTripToTheHostAndBack)
{
    // Starts from the default where that is negative, as with a position that means no pad, and
    // otherwise from 0. The comparison is exact, so normalise and valueOf must round to the same
    // whole number over the full range.
    for (auto id : allParams)
        for (int value = std::min (infoOf (id).defaultValue, 0); value <= infoOf (id).maximum; ++value)
            ASSERT_EQ (infoOf (id).valueOf (infoOf (id).normalise (value)), value) << infoOf (id).name;
}

TEST (LevelLeds, EachLedLightsAtItsLevel)
{
    int lit = 0;

    // Each level is tried 0.01 dB below and above, converted to a gain by 10^(dB/20). At 0 dB, the
    // ninth level, the count must go from 8 to 9, and at 9 dB from 10 to 11.
    for (float decibels : { -20.0f, -14.0f, -11.0f, -8.0f, -6.0f, -5.0f, -4.0f, -2.0f, 0.0f, 4.0f, 9.0f })
    {
        EXPECT_EQ (levelToLedCount (std::pow (10.0f, (decibels - 0.01f) / 20.0f)), lit);
        EXPECT_EQ (levelToLedCount (std::pow (10.0f, (decibels + 0.01f) / 20.0f)), ++lit);
    }
}

TEST_F (SetPath, TheHostReadsButtonsAsOnOrOffAndTheRestAsPercentages)
{
    hostWrites (Param::releaseLever, 2);

    EXPECT_EQ (manager.getParameterText (Param::quantize), "ON");
    EXPECT_EQ (manager.getParameterText (Param::hold), "OFF");
    EXPECT_EQ (manager.getParameterText (Param::isoLow), "50%");
    // Position 2 of 3 is 66.67 percent, so the text cuts the fraction off rather than rounding to
    // 67.
    EXPECT_EQ (manager.getParameterText (Param::releaseLever), "66%");
}

TEST_F (SetPath, NoValueThatAHostCanSendLeavesItsRange)
{
    // Without this the write to the strip's position would be ignored, as for any stopped host.
    manager.exchange.hostIsPlaying = true;

    manager.setParameter (Param::kzonePosition, 2.0f);
    // 2.0 is held to the top of the range, which is the last pad, 4.
    EXPECT_EQ (value (Param::kzoneDspPosition), 4);

    manager.setParameter (Param::pitch, -std::numeric_limits<float>::infinity());
    EXPECT_EQ (value (Param::pitch), 0);

    // Comparisons with NaN are false, so a plain limit to the range need not catch it. The value
    // has to stay at the 128 it started with.
    manager.setParameter (Param::isoLow, std::nanf (""));
    EXPECT_EQ (value (Param::isoLow), 128);
}

TEST_F (SetPath, AHostsWriteKeepsEveryGroupExclusiveWithoutTheMessageThread)
{
    manager.exchange.hostIsPlaying = true;

    for (auto group : { isolateButtons, sceneButtons, releaseSwitch, settingSwitch, bankButtons, editButtons })
    {
        for (auto id : group)
        {
            hostWrites (id, 1);
            // The block is asked before any message is handled, so the exclusive choice must be
            // complete when the host's write returns.
            EXPECT_EQ (manager.beginBlock().selectedIn (group), group.offsetOf (id) + 1);
            EXPECT_EQ (numOn (group), 1) << infoOf (id).name;
        }
    }

    // The panel hears nothing until the messages run. The host hears nothing even then, as the
    // changes follow from its own writes.
    EXPECT_THAT (shown, IsEmpty());
    advance (10);
    EXPECT_EQ (shown.at (Param::reverbDown), 1);
    EXPECT_EQ (shown.at (Param::spiralDown), 0);
    EXPECT_THAT (hostNotes, IsEmpty());
}

TEST_F (SetPath, AStoppedHostCannotSetOffSoundsButThePanelCan)
{
    const auto sounding = { Param::kick,          Param::snare,      Param::clap, Param::hihat,
                            Param::kzonePosition, Param::kzoneTouch, Param::noise };

    for (auto id : sounding)
    {
        hostWrites (id, 1);
        EXPECT_EQ (value (id), 0) << infoOf (id).name;

        // The panel may set the same parameter while the host is stopped. This also leaves it at
        // 1, so the 0 in the loop below shows that a playing host's write was accepted.
        manager.setRawValue (id, 1);
        EXPECT_EQ (value (id), 1) << infoOf (id).name;
    }

    manager.exchange.hostIsPlaying = true;

    for (auto id : sounding)
    {
        hostWrites (id, 0);
        EXPECT_EQ (value (id), 0) << "playing, " << infoOf (id).name;
    }
}

TEST_F (SetPath, TheHostHearsTheOldMemberGoOffAndThenTheNewOneOn)
{
    manager.toggleButton (Param::echo);
    // Drops the notes of switching echo on, so that the exact list below holds the change to noise
    // alone.
    takeHostNotes();

    manager.toggleButton (Param::noise);
    EXPECT_THAT (takeHostNotes(), ElementsAre ("begin EchoButton", "EchoButton=0", "end EchoButton",
                                               "begin NoiseButton", "NoiseButton=1", "end NoiseButton"));

    manager.pressButton (Param::userSwitch);
    EXPECT_THAT (takeHostNotes(), ElementsAre ("begin DefaultSwitch", "DefaultSwitch=0", "end DefaultSwitch",
                                               "begin UserSwitch", "UserSwitch=1", "end UserSwitch"));
}

TEST_F (SetPath, ARunOfKnobChangesIsOneGestureButADragEndsItsOwn)
{
    manager.setValueNotifyingHost (Param::sub2, 10);
    // The gesture ends 20 after the last change, not after the first. The changes come at 0 and
    // 19, so at 38 it is still open, and the next step to 39 closes it.
    advance (19);
    manager.setValueNotifyingHost (Param::sub2, 20);
    advance (19);
    EXPECT_THAT (takeHostNotes(), ElementsAre ("begin Sub2Volume", "Sub2Volume=10", "Sub2Volume=20"));

    advance (1);
    EXPECT_THAT (takeHostNotes(), ElementsAre ("end Sub2Volume"));
    EXPECT_EQ (shown.at (Param::sub2), 20);

    // A raw value opens a gesture that no timeout closes, however long the knob rests; whoever
    // drags has to end it.
    manager.setRawValue (Param::sub2, 30);
    advance (100);
    EXPECT_THAT (takeHostNotes(), ElementsAre ("begin Sub2Volume", "Sub2Volume=30"));
    EXPECT_EQ (shown.at (Param::sub2), 20) << "the panel is not told what it has asked for";
}

TEST_F (SetPath, OverDubSwitchesHoldAndTheEditKeysOffAndKeepsHoldOff)
{
    manager.toggleButton (Param::hold);
    manager.toggleButton (Param::muteButton);
    takeHostNotes();

    manager.toggleButton (Param::overDub);
    EXPECT_THAT (takeHostNotes(), testing::IsSupersetOf ({ "OverDubButton=1", "HoldButton=0", "MuteButton=0" }));

    // While overdub is on, neither the panel nor the host can bring hold back, and the refused
    // attempts leave no notes.
    manager.toggleButton (Param::hold);
    hostWrites (Param::hold, 1);
    EXPECT_EQ (value (Param::hold) + value (Param::muteButton), 0);
    EXPECT_THAT (hostNotes, IsEmpty());

    manager.toggleButton (Param::overDub);
    // Leaving overdub asks the next block for a trigger of the muted tracks.
    EXPECT_EQ (manager.beginBlock().forcedTriggerMode, ForcedTrigger::mutedTracks);
}

TEST_F (SetPath, TheStripKeepsItsPadWhileTouchedOrHeldAndTheHostSeesTheSamePosition)
{
    const auto touch = [this] (int pad)
    {
        // The pad is set before the touch, which then takes it up as the position.
        manager.setRawValue (Param::kzoneDspPosition, pad);
        tapKey (Param::kzoneTouch);
    };

    touch (2);
    // The host counts positions from 1 and keeps 0 for no pad, so pad 2 is 3. With hold off,
    // letting go returns the strip to noPad and the host's value to 0.
    EXPECT_THAT (takeHostNotes(), testing::Contains ("KzonePosition=3"));
    EXPECT_EQ (value (Param::kzoneDspPosition), noPad);
    EXPECT_EQ (manager.getNormalisedValue (Param::kzonePosition), 0.0f);

    manager.toggleButton (Param::hold);
    // With hold on, pad 0 stays as position 1 after the finger has gone.
    touch (0);
    EXPECT_EQ (value (Param::kzonePosition), 1);

    manager.toggleButton (Param::deleteButton);
    // Pad 4 would be position 5, but the held 1 must remain.
    touch (4);
    EXPECT_EQ (value (Param::kzonePosition), 1) << "Delete locks the position";

    // Nobody touches the strip any more, so switching hold off lets the position go.
    manager.toggleButton (Param::hold);
    EXPECT_EQ (value (Param::kzonePosition), 0);
}

TEST_F (SetPath, APressBetweenTwoBlocksIsHeardOnce)
{
    // The key is down and up again before a block begins, so its value alone would no longer show
    // the press. The block has to report both edges, and the next one neither.
    tapKey (Param::snare);

    const auto block = manager.beginBlock();
    EXPECT_TRUE (block.blockOnFlags.contains (Param::snare));
    EXPECT_TRUE (block.blockOffFlags.contains (Param::snare));
    EXPECT_TRUE (block.selectedTracks.contains (Param::snare));
    EXPECT_FALSE (manager.beginBlock().blockOnFlags.contains (Param::snare));

    tapKey (Param::clap);
    // Selecting the clap puts out the snare, although both keys have already been let go.
    EXPECT_EQ (shown.at (Param::snare), 0);
    EXPECT_EQ (shown.at (Param::clap), 1) << "the selected track stays lit";
}

TEST_F (SetPath, APanelThatMissedALongBounceIsBroughtUpToDate)
{
    manager.toggleButton (Param::echo);

    // Fills the message queue without letting it be handled. The values run from 1 to 255 and
    // never reach 0, so a 0 shown at the end cannot stem from one of these writes.
    for (int i = 0; i < 10000; ++i)
        hostWrites (Param::sceneVolume, 1 + i % 255);

    // These three changes come when the queue may have no room left, yet the panel must show each
    // of them after the next advance.
    hostWrites (Param::sceneVolume, 0);
    hostWrites (Param::echo, 0);
    hostWrites (Param::nudgePlus, 1);
    advance (10);

    EXPECT_TRUE (nudgeShown);
    EXPECT_EQ (shown.at (Param::sceneVolume), 0);
    EXPECT_EQ (shown.at (Param::echo), 0);
}

TEST_F (SetPath, ARefreshTellsANewPanelWhatIsLitAndLetsGoOfBankShift)
{
    hostWrites (Param::cutAdd, 1);
    hostWrites (Param::bankShift, 1);
    advance (10);
    // Forgets what the panel was told so far, so that the values below must come from refreshAll.
    shown.clear();

    manager.refreshAll();

    // Values that were not changed, such as isoHi at its initial 128, are sent as well. Bank shift
    // was on and is sent as 0, so a new panel does not start with the shift held.
    EXPECT_THAT (shown, testing::IsSupersetOf ({ std::pair (Param::cutAdd, 1), std::pair (Param::isoHi, 128),
                                                 std::pair (Param::bankShift, 0) }));
    EXPECT_EQ (displays.at (Display::sevenSegments), 120);
    EXPECT_TRUE (displayBlinks);
}
} // namespace tvl::test
