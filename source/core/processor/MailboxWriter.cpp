/*
 * Translates one block's controls, options and cues into the words that the engine reads. Tables
 * pair words with controls or with runs of option entries, and small writers cover what needs a
 * rule of its own. Only the scene remembers anything between blocks, so filling the mailbox twice
 * for one block could change which scene options go out. Both mailboxes get their newData flag
 * after their other words.
 */
#include "processor/MailboxWriter.h"

#include <array>
#include <limits>

namespace tvl
{
namespace
{
/** Neighbouring options that go to neighbouring words. */
template <typename Option>
struct OptionWords
{
    Word word;
    Option option;
    int count = 1;
};

constexpr auto controlWords = std::to_array<std::pair<Word, Param>> ({
    { Word::inputButton, Param::input },
    { Word::kzoneButton, Param::kzone },
    { Word::isoHiVolume, Param::isoHi },
    { Word::isoMidVolume, Param::isoMid },
    { Word::isoLowVolume, Param::isoLow },
    { Word::kzoneLevelVolume, Param::kzoneLevel },
    { Word::pitchVolume, Param::pitch },
    { Word::sceneVolume, Param::sceneVolume },
    { Word::sub1Volume, Param::sub1 },
    { Word::sub2Volume, Param::sub2 },
});

// The entries from `option` onwards must stand in the table in the order of the word's indices:
// isolateLowMin 0 to 5 takes lowMin and the five entries after it.
constexpr auto isolateWords = std::to_array<OptionWords<IsolateOption>> ({
    { Word::isolateLowMin, IsolateOption::lowMin, 6 },
    { Word::isolateFreq1, IsolateOption::freq1, 2 },
});

constexpr auto sceneWords = std::to_array<OptionWords<SceneOption>> ({
    { Word::sceneCenter, SceneOption::center },
    { Word::sceneSub1Time, SceneOption::sub1Time1, 4 },
    { Word::sceneSub1Feedback, SceneOption::sub1Feedback },
    { Word::sceneSub1Lower, SceneOption::sub1Lower },
    { Word::sceneSub1Upper, SceneOption::sub1Upper },
    { Word::sceneSub2ModResSelect, SceneOption::sub2ModResSelect },
    { Word::sceneSub2ModType, SceneOption::sub2ModType },
    { Word::sceneSub2ResType, SceneOption::sub2ResType },
    { Word::sceneSub2Type, SceneOption::sub2Type },
});

constexpr auto releaseWords = std::to_array<OptionWords<ReleaseOption>> ({
    { Word::releaseArea, ReleaseOption::area0, 3 },
    { Word::releaseFeedback, ReleaseOption::feedback },
});

// Without an effect there are no entries to look up, so the words are set to 0 rather than left
// unwritten.
template <typename Effect, typename Rows>
void writeOptions (ParameterMailbox& mailbox, const CustomizeTable& options, Effect effect, const Rows& rows)
{
    for (const auto& [word, option, count] : rows)
        for (int i = 0; i < count; ++i)
            mailbox.set (word, i, effect == Effect::none ? 0 : options[entryOf (effect, option) + i]);
}

void writeIsolate (ParameterMailbox& mailbox, const BlockContext& block)
{
    const auto effect = static_cast<IsolateEffect> (block.controls.selectedIn (isolateButtons));
    mailbox.set (Word::isolateEffect, effect);
    writeOptions (mailbox, block.options(), effect, isolateWords);
}

void writeRelease (ParameterMailbox& mailbox, const BlockContext& block)
{
    using enum ReleaseEffect;
    // Indexed by the position of releaseSwitch, so the order here must be that of the switch,
    // whatever numbers ReleaseEffect gives its effects.
    static constexpr std::array switchPositions { none, vinylBrake, echo, backSpin };

    const auto effect = switchPositions[block.controls.selectedIn (releaseSwitch)];
    mailbox.set (Word::releaseEffect, effect);
    mailbox.set (Word::releaseLever, block.controls[Param::releaseLever] * leverWordsPerPosition);
    mailbox.set (Word::leverReturned, block.switchedOff (Param::releaseLever));
    writeOptions (mailbox, block.options(), effect, releaseWords);
}

void writeRoll (ParameterMailbox& mailbox, const BlockContext& block, const BlockCues& cues)
{
    mailbox.set (Word::rollTrigger, cues.roll.code);
    mailbox.set (Word::triggerDelayMs, cues.roll.triggerDelayMs);
    // An offset of 0 ms can belong to a late start, so this flag, not the offset, says whether
    // there is one.
    mailbox.set (Word::lateStart, cues.roll.lateMs.has_value());
    mailbox.set (Word::lateOffsetMs, cues.roll.lateMs.value_or (0));
    mailbox.set (Word::rollWindow, cues.rollWindow);
    mailbox.set (Word::rollEnabled, (block.exchange.trackEnables & StepBits::roll) != 0);
}

// A forced track is released even when it is also triggered. Otherwise a pad starts if the cues
// name its track or its button has just gone on, but not if its slot in the active bank has
// nothing loaded. Without an active bank there is no slot to check.
PadCode padCode (const BlockContext& block, StepWord triggers, int pad)
{
    const auto track = padButtons[pad];

    if (block.isForced (track))
        return PadCode::release;

    const auto bank = block.activeBank();
    const bool hasSound = ! bank || block.customization.slot (*bank, pad).loaded;
    const bool fires = (triggers & trackBitOf (track)) != 0 || block.switchedOn (track);
    return fires && hasSound ? PadCode::start : PadCode::none;
}

void writePads (ParameterMailbox& mailbox, const BlockContext& block, StepWord triggers)
{
    const auto& options = block.options();

    mailbox.set (Word::activeBank, block.controls.selectedIn (bankButtons));
    mailbox.set (Word::pitchMinus, options[pitchMinusEntry]);
    mailbox.set (Word::pitchPlus, options[pitchPlusEntry]);

    for (int pad = 0; pad < numPads; ++pad)
    {
        mailbox.set (Word::padTrigger, pad, padCode (block, triggers, pad));
        mailbox.set (Word::padEnabled, pad, (block.exchange.trackEnables & trackBitOf (padButtons[pad])) != 0);
    }

    // The pads' options are copied as one run, so the words keep the table's layout: option o of a
    // pad is at pad * count + o.
    for (int i = 0; i < numPads * static_cast<int> (DrumOption::count); ++i)
        mailbox.set (Word::drumOptions, i, options[drumEntry (0, DrumOption::gain) + i]);
}

/** 0 for a slot without a tempo, or with one too slow for a word. */
int slotBeatMs (const SlotInfo& slot)
{
    // The tempo is in hundredths of a BPM: 12000 gives 500 ms. At 184 the beat is 32608 ms and
    // still fits; at 183 it is 32786, above 32767, and becomes 0.
    const double beatMs = slot.tempo > 0 ? std::trunc (60.0 / (slot.tempo / 100.0) * 1000.0) : 0.0;
    return beatMs <= std::numeric_limits<std::int16_t>::max() ? static_cast<int> (beatMs) : 0;
}

void writeSlotTempos (SlotTempoMailbox& mailbox, const Customization& customization)
{
    for (int slot = 0; slot < numSlots; ++slot)
        mailbox.set (SlotWord::slotBeatMs, slot, slotBeatMs (customization.slots[slot]));

    // The sync setting of a bank's first slot stands for the whole bank.
    for (int bank = 0; bank < numBanks; ++bank)
        mailbox.set (SlotWord::bankSync, bank, customization.slot (bank, 0).sync);

    mailbox.set (SlotWord::newData, true);
}
} // namespace

void MailboxWriter::fillParameterMailbox (ParameterMailbox& mailbox, SlotTempoMailbox& slotMailbox,
                                          const BlockContext& block, const BlockCues& cues)
{
    for (auto [word, id] : controlWords)
        mailbox.set (word, block.controls[id]);

    mailbox.set (Word::beatMs, block.beatMs());
    mailbox.set (Word::sixteenthCrossed, cues.sixteenthCrossed);

    writeRoll (mailbox, block, cues);
    writePads (mailbox, block, cues.triggers);
    writeIsolate (mailbox, block);
    writeScene (mailbox, block);
    writeRelease (mailbox, block);
    mailbox.set (Word::newData, true);

    writeSlotTempos (slotMailbox, block.customization);
}

void MailboxWriter::writeScene (ParameterMailbox& mailbox, const BlockContext& block)
{
    const auto selected = static_cast<SceneEffect> (block.controls.selectedIn (sceneButtons));

    // Once the lever returns, the remembered options are dropped. An effect that is still selected
    // gets zeros for this block and its options again in the next.
    if (block.switchedOff (Param::releaseLever))
        lastScene = SceneEffect::none;

    // With no effect to remember, the options arrive one block after the selection, while it still fades in.
    const bool hasOptions = lastScene != SceneEffect::none;

    // hasOptions must be taken before this changes. From no effect to A, the first block sends A
    // with zeros and the next sends A's options; from A straight to B, B's options go at once.
    // After switching off, the last options go out with effect none until the lever returns.
    if (selected != SceneEffect::none)
        lastScene = selected;

    mailbox.set (Word::sceneEffect, selected);
    writeOptions (mailbox, block.options(), hasOptions ? lastScene : SceneEffect::none, sceneWords);
}
} // namespace tvl
