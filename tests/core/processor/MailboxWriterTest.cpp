/*
 * Fills the parameter mailbox from hand-set controls, options, slots and cues, and compares runs
 * of its words with the numbers expected. The tests change the controls or the customization first
 * and then call fill, which reads both afresh. One writer and one pair of mailboxes last through a
 * test, so what an earlier fill left behind can show in a later one.
 */
#include "processor/MailboxWriter.h"

#include <gmock/gmock.h>

namespace tvl::test
{
namespace
{
using testing::Each;
using testing::ElementsAre;

/** Every option of the user's table holds its own place, so each word shows where it came from. */
struct MailboxWriterTest : testing::Test
{
    MailboxWriterTest()
    {
        for (int entry = 0; entry < static_cast<int> (CustomizeEntry::count); ++entry)
            customization.table[static_cast<CustomizeEntry> (entry)] = entry;

        // The user's table is read only while this switch is on. The first test turns it off at
        // its end, and words 62 and 63 go from 234 and 235 to 11 and 11.
        set (Param::userSwitch, 1);
    }

    void set (Param id, int value) { block.controls.values[indexOf (id)] = value; }
    void fill (const BlockCues& cues = {}) { writer.fillParameterMailbox (mailbox, slotMailbox, block, cues); }

    std::vector<int> words (int first, int last) const
    {
        std::vector<int> values;

        for (int word = first; word <= last; ++word)
            values.push_back (mailbox[static_cast<Word> (word)]);

        return values;
    }

    Customization customization;
    AudioExchange exchange;
    ProcessorMessageQueue messages;
    // Must stay below the three members it is built from. The tests change customization and
    // exchange afterwards and rely on the block seeing it.
    BlockContext block { {}, 130.0, customization, exchange, messages };

    MailboxWriter writer;
    ParameterMailbox mailbox;
    SlotTempoMailbox slotMailbox;
};
} // namespace

TEST_F (MailboxWriterTest, EachControlAndEachOptionOfTheSelectedEffectsReachesItsWord)
{
    for (auto knob : { Param::isoLow, Param::isoMid, Param::isoHi, Param::kzoneLevel, Param::pitch, Param::sceneVolume,
                       Param::sub1, Param::sub2 })
        set (knob, 100 + indexOf (knob));

    for (auto button : { Param::input, Param::transRoll, Param::noise, Param::vinylBrakeSwitch, Param::bank3 })
        set (button, 1);

    set (Param::releaseLever, 2);
    fill();
    // A second fill with unchanged controls must leave the same words standing.
    fill();

    EXPECT_THAT (words (5, 13), ElementsAre (461, 0, 0, 1, 0, 3, 110, 109, 108));
    EXPECT_THAT (words (17, 29), ElementsAre (123, 0, 124, 0, 0, 0, 3, 0, 0, 3, 127, 128, 129));
    EXPECT_THAT (words (34, 35), ElementsAre (2, 170));
    EXPECT_THAT (words (62, 69), ElementsAre (234, 235, 22, 23, 152, 153, 154, 155));
    EXPECT_THAT (words (70, 81), ElementsAre (196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207));
    EXPECT_THAT (words (82, 96), ElementsAre (56, 0, 0, 57, 58, 59, 60, 61, 62, 63, 65, 66, 67, 0, 64));
    EXPECT_THAT (words (97, 102), ElementsAre (16, 17, 18, 19, 20, 21));

    set (Param::userSwitch, 0);
    fill();
    EXPECT_THAT (words (62, 69), ElementsAre (11, 11, 0, 0, 8, 5, 2, 0));
}

TEST_F (MailboxWriterTest, ASceneEffectKeepsItsOptionsAfterItIsSwitchedOffUntilTheLeverReturns)
{
    set (Param::echo, 1);
    fill();
    set (Param::echo, 0);
    fill();
    EXPECT_EQ (mailbox[Word::sceneCenter], 44);

    // Switching echo off left its option, 44, in place; this flag is what clears words 82 to 102.
    block.controls.blockOffFlags.add (Param::releaseLever);
    fill();
    EXPECT_TRUE (mailbox.isOn (Word::leverReturned));
    EXPECT_THAT (words (82, 102), Each (0));
}

TEST_F (MailboxWriterTest, AnEmptySlotNeverFiresAndAForcedReleaseReachesTheTracksItNames)
{
    set (Param::bank2, 1);

    for (int slot : { 4, 5, 7 })
        customization.slots[slot].loaded = true;

    exchange.trackEnables = static_cast<StepWord> (~trackBitOf (Param::snare));

    // Words 43 to 46 belong to slots 4 to 7, where 1 fires and 85 releases. Slot 6 is empty, so it
    // stays 0 when its neighbours fire, yet takes the release meant for all tracks.
    for (const auto& [forced, codes] : { std::pair { ForcedTrigger::none, std::vector { 1, 1, 0, 1 } },
                                         std::pair { ForcedTrigger::allTracks, std::vector { 85, 85, 85, 85 } },
                                         std::pair { ForcedTrigger::mutedTracks, std::vector { 1, 85, 0, 1 } },
                                         std::pair { ForcedTrigger::kickOnly, std::vector { 85, 1, 0, 1 } } })
    {
        block.controls.forcedTriggerMode = forced;
        fill ({ .triggers = StepBits::tracks, .roll = {} });
        EXPECT_EQ (words (43, 46), codes);
    }
}

TEST_F (MailboxWriterTest, ASlotsBeatIsZeroWhenItsTempoIsMissingOrAbsurd)
{
    // Tempos are in hundredths of a BPM: 12800 is 128 BPM, and 60000 / 128 = 468.75 is cut to 468.
    for (auto [tempo, beatMs] : { std::pair { 12800, 468 }, { 0, 0 }, { -5, 0 }, { 1, 0 }, { 200, 30000 } })
    {
        customization.slots[8].tempo = tempo;
        fill();
        EXPECT_EQ (slotMailbox.get (SlotWord::slotBeatMs, 8), beatMs);
    }
}
} // namespace tvl::test
