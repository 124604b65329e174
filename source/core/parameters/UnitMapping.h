#pragma once

#include "ShortMessage.h"
#include "parameters/BankEdits.h"

/** Which MIDI message stands for which control of the unit. Encoded messages are on the first channel. */
namespace tvl::UnitMapping
{
inline constexpr std::uint8_t channelBits = 0x0f;

struct KeyMove
{
    SequencerKey key;
    bool pressed;
};

using UnitAction = std::variant<TvlMessage, KeyMove>;

/** Nothing for a value that the unit has no way to show. */
std::optional<ShortMessage> encode (Param, int value);

bool hasSequencerKeys (Param);
ShortMessage encode (SequencerKey, bool on);

std::optional<UnitAction> decode (ShortMessage);
} // namespace tvl::UnitMapping
