/*
 * Builds the frames that go to the unit and reads those that come from it. Between the start and
 * end bytes a frame holds the header, a direction byte, three command bytes, the payload's length
 * and the payload. The builders all go through frameOf(); parseSysEx() has isFrameFromUnit() check
 * that envelope before it compares command and payload size. No state is kept between calls.
 */
#include "UnitSysEx.h"

#include <algorithm>
#include <vector>

namespace tvl::UnitSysEx
{
namespace
{
using Bytes = std::span<const std::uint8_t>;
using Command = std::array<std::uint8_t, 3>;

constexpr Command pingCommand { 0x00, 0x02, 0x01 };
constexpr Command statusCommand { 0x00, 0x05, 0x01 };
constexpr Command ownerIdCommand { 0x40, 0x01, 0x01 };
constexpr Command ownerQueryCommand { 0x40, 0x02, 0x01 };
constexpr Command sessionIdCommand { 0x40, 0x03, 0x01 };
constexpr Command tempoDisplayCommand { 0x40, 0x04, 0x01 };

constexpr std::uint8_t frameStart = 0xf0, frameEnd = 0xf7;
constexpr std::uint8_t fromUnit = 0x01, toUnit = 0x02;

// The length is spread over eight bytes of four bits each, because a byte inside a frame must stay
// below 0x80.
constexpr std::size_t lengthNibbles = 8;
constexpr std::size_t headerOffset = 1;
constexpr std::size_t directionOffset = headerOffset + header.size();
constexpr std::size_t commandOffset = directionOffset + 1;
constexpr std::size_t lengthOffset = commandOffset + Command {}.size();
// Counted from the start byte: direction 9, command 10, length 13, payload 21.
constexpr std::size_t payloadOffset = lengthOffset + lengthNibbles;

juce::MidiMessage frameOf (Command command, Bytes payload = {})
{
    // Leaves out the start and end bytes, which createSysExMessage() adds. A session id of 32
    // bytes gives a body of 52.
    std::vector<std::uint8_t> body (payloadOffset - headerOffset + payload.size());
    auto next = std::ranges::copy (header, body.begin()).out;
    *next++ = toUnit;
    next = std::ranges::copy (command, next).out;

    // Highest nibble first: a payload of 32 bytes, 0x20, is written as 0 0 0 0 0 0 2 0.
    for (auto nibble = lengthNibbles; nibble-- > 0;)
        *next++ = (payload.size() >> (4 * nibble)) & 0x0f;

    std::ranges::copy (payload, next);
    return juce::MidiMessage::createSysExMessage (body.data(), static_cast<int> (body.size()));
}

bool isFrameFromUnit (Bytes frame)
{
    // Must come before any subspan(). The shortest frame, with no payload, has 22 bytes.
    if (frame.size() <= payloadOffset)
        return false;

    std::size_t length = 0;

    for (auto nibble : frame.subspan (lengthOffset, lengthNibbles))
        length = length << 4 | (nibble & 0x0fu);

    return frame.size() == payloadOffset + length + 1 && frame.front() == frameStart && frame.back() == frameEnd
           && std::ranges::equal (frame.subspan (headerOffset, header.size()), header)
           && frame[directionOffset] == fromUnit;
}
} // namespace

SessionId sessionIdOf (const juce::String& text)
{
    SessionId id {};

    // One byte for each character means plain ASCII: every byte inside a frame must be a MIDI data byte.
    const auto size = static_cast<int> (id.size());

    if (text.length() == size && static_cast<int> (text.getNumBytesAsUTF8()) == size)
        std::copy_n (text.toRawUTF8(), id.size(), id.begin());

    return id;
}

juce::MidiMessage ping()
{
    return frameOf (pingCommand);
}

juce::MidiMessage statusRequest()
{
    return frameOf (statusCommand);
}

juce::MidiMessage ownerQuery()
{
    return frameOf (ownerQueryCommand);
}

juce::MidiMessage claim (const SessionId& id)
{
    return frameOf (sessionIdCommand, id);
}

juce::MidiMessage tempoDisplay (double bpm, int shiftPercent)
{
    constexpr int minusSign = 15;

    // A tempo or a shift that the display cannot show is shown as the default one.
    if (! (0.0 <= bpm && bpm < 1000.0) || std::abs (shiftPercent) >= 100)
    {
        // The range test is negated as a whole so that NaN, which fails every comparison, ends
        // here too.
        bpm = 120.0;
        shiftPercent = 0;
    }

    // Cuts off further decimals. 128.5 with a shift of -7 becomes 12850 and is sent as 1 2 8 5 0,
    // 15, 0 7.
    const auto hundredths = static_cast<int> (bpm * 100.0);
    const int shift = std::abs (shiftPercent);
    const std::array digits { hundredths / 10000,
                              hundredths / 1000 % 10,
                              hundredths / 100 % 10,
                              hundredths / 10 % 10,
                              hundredths % 10,
                              shiftPercent < 0 ? minusSign : 0,
                              shift / 10,
                              shift % 10 };

    return frameOf (tempoDisplayCommand, std::vector<std::uint8_t> (digits.begin(), digits.end()));
}

Reply parseSysEx (Bytes frame)
{
    if (! isFrameFromUnit (frame))
        return {};

    const auto payload = frame.subspan (payloadOffset, frame.size() - payloadOffset - 1);
    // The payload's size must fit as well; a known command with another size is no reply.
    const auto is = [&] (Command command, std::size_t length)
    { return payload.size() == length && std::ranges::equal (frame.subspan (commandOffset, command.size()), command); };

    if (is (pingCommand, 0))
        return Acknowledgement {};

    if (is (statusCommand, 1))
        return Status { payload.front() };

    if (SessionId owner {}; is (ownerIdCommand, owner.size()))
    {
        std::ranges::copy (payload, owner.begin());
        return owner;
    }

    return {};
}
} // namespace tvl::UnitSysEx
