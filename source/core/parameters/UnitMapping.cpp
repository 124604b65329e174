/*
 * Translates both ways between parameter values and the unit's MIDI messages. One table gives
 * parameters their status and number: encode looks an entry up by id, while decode clears the
 * channel bits and searches by status and number. The pattern keys are not in that table but form
 * two rows of consecutive controller numbers, which decode tries first. It is all constant data
 * and functions without state, so no call depends on an earlier one.
 */
#include "parameters/UnitMapping.h"

#include <algorithm>
#include <array>

namespace tvl::UnitMapping
{
namespace
{
constexpr std::uint8_t controlChange = 0xb0;
constexpr std::uint8_t noteOn = 0x90;
constexpr int fullValue = 127;

struct MidiMapEntry
{
    Param id;
    std::uint8_t status;
    std::uint8_t number;

    /** The positions of a slide switch share one number, and this value tells them apart. */
    std::uint8_t position = 0;
};

// Entries that share a status and number must all be slide switches, because decodeParameter
// returns at the first match of any other kind. Numbers 0x6a to 0x75 are left to the pattern keys.
constexpr auto parameterMidiMap = std::to_array<MidiMapEntry> ({
    { Param::outputVolume, controlChange, 0x76 },
    { Param::quantize, controlChange, 0x0e },
    { Param::autoTempo, controlChange, 0x0f },
    { Param::tap, controlChange, 0x14 },
    { Param::nudgePlus, controlChange, 0x16 },
    { Param::nudgeMinus, controlChange, 0x15 },
    { Param::input, controlChange, 0x17 },
    { Param::kzone, controlChange, 0x18 },
    { Param::isoLow, controlChange, 0x19 },
    { Param::isoMid, controlChange, 0x1a },
    { Param::isoHi, controlChange, 0x1b },
    { Param::isolator, controlChange, 0x1c },
    { Param::cutAdd, controlChange, 0x1d },
    { Param::transRoll, controlChange, 0x1e },
    { Param::gateDrive, controlChange, 0x1f },
    { Param::bankShift, controlChange, 0x23 },
    { Param::roll, controlChange, 0x29 },
    { Param::kick, controlChange, 0x2c },
    { Param::snare, controlChange, 0x2d },
    { Param::clap, controlChange, 0x2e },
    { Param::hihat, controlChange, 0x2f },
    { Param::overDub, controlChange, 0x34 },
    { Param::hold, controlChange, 0x35 },
    { Param::kzoneLevel, controlChange, 0x36 },
    { Param::pitch, controlChange, 0x37 },
    { Param::kzoneDspPosition, controlChange, 0x77 },
    { Param::kzoneTouch, controlChange, 0x39 },
    { Param::sceneVolume, controlChange, 0x3a },
    { Param::sub1, controlChange, 0x3b },
    { Param::sub2, controlChange, 0x3c },
    { Param::bpfEcho, controlChange, 0x3d },
    { Param::echo, controlChange, 0x3e },
    { Param::noise, controlChange, 0x3f },
    { Param::spiralUp, controlChange, 0x55 },
    { Param::reverbUp, controlChange, 0x56 },
    { Param::hpfEcho, controlChange, 0x57 },
    { Param::lpfEcho, controlChange, 0x58 },
    { Param::crushEcho, controlChange, 0x59 },
    { Param::spiralDown, controlChange, 0x5a },
    { Param::reverbDown, controlChange, 0x66 },
    { Param::vinylBrakeSwitch, controlChange, 0x67, 0x00 },
    { Param::echoSwitch, controlChange, 0x67, 0x40 },
    { Param::backSpinSwitch, controlChange, 0x67, 0x7f },
    { Param::releaseLever, controlChange, 0x68 },
    { Param::defaultSwitch, controlChange, 0x69, 0x00 },
    { Param::userSwitch, controlChange, 0x69, 0x7f },
    { Param::bank1, noteOn, 0x40 },
    { Param::bank2, noteOn, 0x41 },
    { Param::bank3, noteOn, 0x42 },
    { Param::bank4, noteOn, 0x43 },
    { Param::deleteButton, noteOn, 0x44 },
    { Param::muteButton, noteOn, 0x45 },
    { Param::unnamed, controlChange, 0x38 },
});

/** The pattern keys have consecutive numbers: the Delete row, then the Mute row. */
constexpr int firstKeyNumber = 0x6a;
// The order fixes the numbers: roll is 0x6a in the Delete row and 0x70 in the Mute row, and
// kzoneTouch ends the rows at 0x6f and 0x75.
constexpr std::array keyTargets {
    Param::roll, Param::kick, Param::snare, Param::clap, Param::hihat, Param::kzoneTouch
};
constexpr int keysPerRow = keyTargets.size();

/** The first unit value of each lever stage after the rest, and of each pad after the first. */
constexpr std::array leverStageStarts { 1, 55, 105 };
constexpr std::array padStarts { 2, 42, 82, 122 };

// kzonePosition has no entry of its own and borrows the one of kzoneDspPosition. The search result
// is dereferenced as it is, so an id passed here must be in the table.
const MidiMapEntry& entryFor (Param id)
{
    return *std::ranges::find (parameterMidiMap, id == Param::kzonePosition ? Param::kzoneDspPosition : id,
                               &MidiMapEntry::id);
}

// Counts the starts that are not above the value, so they must be in ascending order. With
// padStarts, 1 gives 0, 2 gives 1, 121 gives 3 and 122 gives 4.
int binOf (int unitValue, std::span<const int> starts)
{
    return static_cast<int> (std::ranges::upper_bound (starts, unitValue) - starts.begin());
}

int valueFromMidi (Param id, int unitValue)
{
    constexpr int centre = 64;

    if (id == Param::releaseLever)
        return binOf (unitValue, leverStageStarts);

    if (id == Param::kzoneDspPosition)
        return binOf (unitValue, padStarts);

    // A button's message may carry any value, so the upper half, from 64, counts as on.
    if (infoOf (id).isButton())
        return unitValue >= centre ? 1 : 0;

    // Both ends and the centre of the knob are reached exactly.
    return 2 * unitValue + (unitValue > centre ? 1 : 0);
}

std::optional<TvlMessage> decodeParameter (std::uint8_t status, std::uint8_t number, std::uint8_t unitValue)
{
    // Kept in case no position of the slide switch matches. On number 0x67, a value of 0x40 turns
    // echoSwitch on, but 0x20 fits none and reports the first entry, vinylBrakeSwitch, as off.
    std::optional<TvlMessage> betweenPositions;

    for (const auto& entry : parameterMidiMap)
    {
        if (entry.status != status || entry.number != number)
            continue;

        if (! isSlideSwitch (entry.id))
            return TvlMessage { entry.id, valueFromMidi (entry.id, unitValue) };

        if (entry.position == unitValue)
            return TvlMessage { entry.id, 1 };

        betweenPositions = betweenPositions.value_or (TvlMessage { entry.id, 0 });
    }

    return betweenPositions;
}
} // namespace

std::optional<ShortMessage> encode (Param id, int value)
{
    // A slide switch is told only which position is on, so switching a position off has no
    // message.
    if (value < 0 || editButtons.contains (id) || (isSlideSwitch (id) && value == 0))
        return std::nullopt;

    const auto& entry = entryFor (id);
    // The range is that of the id asked for, even where kzonePosition borrows another entry. The
    // cast drops the fraction.
    const auto scaled = static_cast<std::uint8_t> (infoOf (id).normalise (value) * fullValue);
    return ShortMessage { entry.status, entry.number, isSlideSwitch (id) ? entry.position : scaled };
}

bool hasSequencerKeys (Param id)
{
    return std::ranges::find (keyTargets, id) != keyTargets.end();
}

// The target must be one for which hasSequencerKeys is true, or the column would run past the row.
// Muting the snare gives 0x6a + 6 + 2 = 0x72.
ShortMessage encode (SequencerKey key, bool on)
{
    const auto column = std::ranges::find (keyTargets, key.target) - keyTargets.begin();
    const auto number = firstKeyNumber + (key.mutes ? keysPerRow : 0) + column;
    return { controlChange, static_cast<std::uint8_t> (number), static_cast<std::uint8_t> (on ? fullValue : 0) };
}

std::optional<UnitAction> decode (ShortMessage message)
{
    const auto [statusAndChannel, number, unitValue] = message;
    const auto status = static_cast<std::uint8_t> (statusAndChannel & ~channelBits);

    if (unitValue > fullValue)
        return std::nullopt;

    // The reverse of encode: 0x72 is key 8, which lies in the Mute row as 8 >= 6, and 8 % 6 = 2 is
    // the snare.
    if (const int key = number - firstKeyNumber; status == controlChange && 0 <= key && key < 2 * keysPerRow)
        return KeyMove { { key >= keysPerRow, keyTargets[static_cast<std::size_t> (key % keysPerRow)] },
                         unitValue != 0 };

    // A note-off has a status that no entry uses and decodes to nothing; a note-on with value 0 is
    // what reports a bank button as off.
    return decodeParameter (status, number, unitValue);
}
} // namespace tvl::UnitMapping
