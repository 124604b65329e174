/*
 * Builds the system-exclusive frames that the simulated unit sends, and those it expects to
 * receive. The layout is fixed: a header, the direction, a two-byte command, a length in two
 * digits, the payload and an end byte.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

/** The link's system-exclusive frames as docs/link-protocol.md lays them out, written apart from the plug-in's code. */
namespace tvl::test::UnitFrames
{
// Both bytes of each value are below 0x80, as MIDI demands of data inside a system-exclusive
// message.
enum class Command
{
    ping = 0x0002,
    status = 0x0005,
    ownerId = 0x4001,
    ownerQuery = 0x4002,
    sessionId = 0x4003,
    tempoDisplay = 0x4004
};

inline constexpr std::uint8_t fromUnit = 1, toUnit = 2;

/** A whole frame, F0 to F7, with a payload of less than 256 bytes. */
inline std::vector<std::uint8_t> frame (std::uint8_t direction, Command command,
                                        const std::vector<std::uint8_t>& payload = {})
{
    const auto byte = [] (auto number) { return static_cast<std::uint8_t> (number); };
    const auto code = static_cast<int> (command);

    // The payload starts at index 21, which the receiving side relies on. The length goes out as
    // two base-16 digits, so 32 bytes give 2 and 0, and 255 give 15 and 15. Payload bytes are
    // copied as they are and must be below 0x80 themselves.
    std::vector<std::uint8_t> bytes { 0xf0,
                                      0x7d,
                                      'T',
                                      'V',
                                      'L',
                                      '7',
                                      '7',
                                      '4',
                                      '2',
                                      direction,
                                      byte (code >> 8),
                                      byte (code),
                                      1,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      byte (payload.size() / 16),
                                      byte (payload.size() % 16) };
    std::ranges::copy (payload, std::back_inserter (bytes));
    bytes.push_back (0xf7);
    return bytes;
}
} // namespace tvl::test::UnitFrames
