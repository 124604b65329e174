#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <span>
#include <variant>

/** The system-exclusive frames of the link; docs/link-protocol.md describes them. */
namespace tvl::UnitSysEx
{
/** MIDI's non-commercial id, then the model's name. */
inline constexpr std::array<std::uint8_t, 8> header { 0x7d, 'T', 'V', 'L', '7', '7', '4', '2' };

using SessionId = std::array<std::uint8_t, 32>;

/** A text that is not 32 ASCII characters gives all zeros, which stands for no session. */
SessionId sessionIdOf (const juce::String& text);

juce::MidiMessage ping();
juce::MidiMessage statusRequest();
juce::MidiMessage ownerQuery();
juce::MidiMessage claim (const SessionId&);
juce::MidiMessage tempoDisplay (double bpm, int shiftPercent);

struct Acknowledgement
{
};

struct Status
{
    int bodyColour;
};

/** Nothing, for bytes that are no reply of the unit's; a SessionId is the owner's. */
using Reply = std::variant<std::monostate, Acknowledgement, Status, SessionId>;

Reply parseSysEx (std::span<const std::uint8_t> frame);
} // namespace tvl::UnitSysEx
