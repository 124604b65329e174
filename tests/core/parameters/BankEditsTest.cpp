/*
 * Checks how banks are chosen and how a synced pad's loop starts, stops and carries over between
 * banks. Input comes in two ways, from the panel through tapKey, toggleButton and setRawValue, or
 * from the host through hostWrites. The effects are read from the manager's controls, from its
 * exchange, from the block that beginBlock returns and from the notes sent to the host. Messages
 * wait until advance is called, so a check made before that sees what the write itself has done.
 */
#include "support/ManagerRig.h"

#include <gmock/gmock.h>

#include <thread>

namespace tvl::test
{
/** Banks 1 and 3 start with a synced loop, bank 4 has a plain sample, and bank 2 is empty. */
struct BankEdits : testing::Test, ManagerRig
{
    BankEdits()
    {
        auto customization = std::make_unique<Customization>();

        // Banks count from 0 here but from 1 in the parameter names, so 0 and 2 are bank1 and
        // bank3. Slot 0 of a bank belongs to the kick.
        for (int bank : { 0, 2 })
            customization->slots[SampleBanks::slotIndex (bank, 0)] = { .loaded = true, .tempo = 12000, .sync = true };

        customization->slots[SampleBanks::slotIndex (3, 3)].loaded = true;
        manager.publishCustomization (std::move (customization));
    }

    // Holds bank shift for a single tap and returns the active bank, 0 if there is none. The shift
    // is let go before returning, so later taps play again.
    int shiftAndPress (Param track)
    {
        manager.setRawValue (Param::bankShift, 1);
        tapKey (track);
        manager.setRawValue (Param::bankShift, 0);
        return manager.controls().activeBank();
    }

    // Flag 0 is the kick's, the pad that startLoop taps.
    bool isLooping() { return manager.exchange.bankEditFlags[0]; }

    // Quantize has to be off, or the tap would only leave a request to start later. The tap
    // latches, so calling this while the kick is looping would stop the loop.
    void startLoop()
    {
        hostWrites (Param::bank1, 1);
        hostWrites (Param::quantize, 0);
        tapKey (Param::kick);
    }
};

TEST_F (BankEdits, WithBankShiftThePadsChooseABankInsteadOfSounding)
{
    // Roll chooses no bank, and pressing the active bank's pad a second time leaves it.
    EXPECT_EQ (shiftAndPress (Param::roll), 0);
    EXPECT_EQ (shiftAndPress (Param::kick), 1);
    EXPECT_EQ (shiftAndPress (Param::kick), 0);
    EXPECT_EQ (shiftAndPress (Param::hihat), 4);

    // Empties the notes so far, so that those below come from the move from bank 4 to bank 3.
    takeHostNotes();
    EXPECT_EQ (shiftAndPress (Param::clap), 3);
    EXPECT_THAT (hostNotes, testing::IsSupersetOf ({ "BankLed4Button=0", "BankLed3Button=1" }));

    EXPECT_EQ (shiftAndPress (Param::roll), 0);
    EXPECT_EQ (shiftAndPress (Param::kick), 1);
    // Bank 1 was active, so the press on an empty bank also leaves the old one.
    EXPECT_EQ (shiftAndPress (Param::snare), 0) << "an empty bank cannot be chosen";

    const auto block = manager.beginBlock();

    for (auto track : trackButtons)
        EXPECT_FALSE (block.blockOnFlags.contains (track));
}

TEST_F (BankEdits, TheHostIsNotCalledBackFromInsideItsOwnWrite)
{
    // A stopped host's write to a pad is ignored, and the clap below has to count.
    manager.exchange.hostIsPlaying = true;

    for (auto id : { Param::bank1, Param::bankShift, Param::clap })
        hostWrites (id, 1);

    // The clap has moved the bank from 1 to 3, but the host may hear of it only once the messages
    // are handled.
    EXPECT_THAT (hostNotes, testing::IsEmpty());

    advance (10);
    EXPECT_THAT (hostNotes, testing::ElementsAre ("begin BankLed1Button", "BankLed1Button=0", "end BankLed1Button",
                                                  "begin BankLed3Button", "BankLed3Button=1", "end BankLed3Button"));
}

TEST_F (BankEdits, ASyncedPadLatchesItsLoopOnAndOff)
{
    startLoop();
    EXPECT_TRUE (isLooping());
    EXPECT_TRUE (manager.beginBlock().blockOnFlags.contains (Param::kick));

    tapKey (Param::kick);
    // Kept in a variable because beginBlock uses up the flags it reports; a second call would no
    // longer have them.
    const auto stopped = manager.beginBlock();
    EXPECT_FALSE (isLooping() || stopped.blockOnFlags.contains (Param::kick));
    EXPECT_EQ (stopped.forcedTriggerMode, ForcedTrigger::kickOnly);

    // With quantize on, the tap neither sounds nor loops yet but asks for a start of lane 0.
    hostWrites (Param::quantize, 1);
    tapKey (Param::kick);
    const auto waiting = manager.beginBlock();
    EXPECT_FALSE (isLooping() || waiting.blockOnFlags.contains (Param::kick));
    EXPECT_TRUE (waiting.laneStartRequests[0]);
}

TEST_F (BankEdits, ALoopSurvivesOnlyAMoveToAnotherSyncedBank)
{
    // Each move starts from bank 1 with the kick looping. Bank 3 is synced and is reached by
    // button, host and pad; bank 4 has a sample without sync, bank1 toggles itself off, and the
    // snare stands for the empty bank 2.
    const auto moves = std::to_array<std::pair<std::function<void()>, bool>> ({
        { [this] { manager.toggleButton (Param::bank3); }, true },
        { [this] { hostWrites (Param::bank3, 1); }, true },
        { [this] { shiftAndPress (Param::clap); }, true },
        { [this] { manager.toggleButton (Param::bank4); }, false },
        { [this] { manager.toggleButton (Param::bank1); }, false },
        { [this] { shiftAndPress (Param::snare); }, false },
        { [this] { manager.toggleButton (Param::overDub); }, false },
    });

    for (int number = 0; const auto& [move, survives] : moves)
    {
        // A loop that survived the last move would be switched off by the tap in startLoop, so the
        // flag is cleared first.
        manager.exchange.bankEditFlags[0] = false;
        startLoop();
        move();
        SCOPED_TRACE (number++);
        EXPECT_EQ (isLooping(), survives);
    }
}

TEST_F (BankEdits, ALoopEndsEvenIfAStalledMessageThreadLosesTheChangeOfBank)
{
    startLoop();
    manager.exchange.hostIsPlaying = true;
    hostWrites (Param::bankShift, 1);

    // Each of these presses leaves a message, until there is no room for another.
    for (int i = 0; i < 2000; ++i)
        hostWrites (Param::roll, i % 2);

    // Bank 3 is synced, so the final bank alone would suggest that the loop may go on. It must end
    // because roll, with the shift held, had left no bank in between. Nothing calls advance here,
    // so the end cannot depend on a handled message.
    hostWrites (Param::clap, 1);
    hostWrites (Param::bankShift, 0);
    EXPECT_FALSE (isLooping());
}

using BankEditsThreads = BankEdits;

// The alias reuses the fixture under a suite name of its own, so this test can be filtered
// separately.
TEST_F (BankEditsThreads, AutomationOnAnotherThreadNeverEndsALoopThatIsMovingToAnotherBank)
{
    startLoop();

    // On leaving the test the jthread asks for a stop and joins, before the fixture it writes to
    // is destroyed.
    const std::jthread automation (
        [this] (const std::stop_token& stop)
        {
            while (! stop.stop_requested())
                hostWrites (Param::pitch, 0);
        });

    // Both banks are synced, so no move in this run gives a reason to end the loop.
    for (int i = 0; i < 20000; ++i)
        hostWrites (i % 2 == 0 ? Param::bank3 : Param::bank1, 1);

    EXPECT_TRUE (isLooping());
}

TEST_F (BankEdits, DuringOverDubATrackPressedWithAFingerOnTheStripTogglesItsOutput)
{
    manager.toggleButton (Param::overDub);
    manager.setRawValue (Param::kzoneTouch, 1);

    tapKey (Param::snare);
    // The snare has bit 2: 0xffff without it is 0xfffb, and the second press puts it back.
    EXPECT_EQ (manager.exchange.outputMask, 0xfffb);
    EXPECT_FALSE (manager.beginBlock().blockOnFlags.contains (Param::snare));

    tapKey (Param::snare);
    EXPECT_EQ (manager.exchange.outputMask, 0xffff);
}

TEST_F (BankEdits, APlayedStepSelectsItsLastTrack)
{
    // Bits 1, 3 and 5 are set. Bit 3 is the clap, the highest that belongs to a track button.
    manager.notifySequencerTracks (0b101010, SequencerEvent::stepPlayed);
    // A step without tracks must leave the selection as it was.
    manager.notifySequencerTracks (0, SequencerEvent::stepPlayed);

    for (auto track : trackButtons)
        EXPECT_EQ (manager.controls().sequencerFlag (track), track == Param::clap);
}
} // namespace tvl::test
