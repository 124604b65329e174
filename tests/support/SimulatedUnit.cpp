/*
 * Plays the far end of the link for tests: it plugs into the virtual cable, sorts what arrives
 * into short messages and command frames, and answers pings, status requests and owner queries.
 * The cable calls in on whichever thread sends, while a test collects the results from its own, so
 * both go through one lock. settleLink() lets a test wait until such an exchange has come to rest.
 */
#include "support/SimulatedUnit.h"

#include "TvlMidi.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace tvl::test
{
namespace
{
constexpr std::uint8_t activeSensing = 0xfe;
constexpr int commandOffset = 10, payloadOffset = 21;

using UnitFrames::frame, UnitFrames::fromUnit, UnitFrames::toUnit;
} // namespace

void SimulatedUnit::plug (const std::string& portName)
{
    VirtualMidiCable::plug (socket, portName,
                            [this] (const Bytes& message)
                            {
                                // The message is recorded even while answers is false, and just
                                // the replies are dropped. They are returned, not passed to
                                // send(), because the cable holds its mutex during this call and
                                // send() would lock it again.
                                const auto replies = receive (message);
                                return answers ? replies : std::vector<Bytes> {};
                            });
}

Bytes SimulatedUnit::reply (Command command, const Bytes& payload)
{
    return frame (fromUnit, command, payload);
}

std::vector<Bytes> SimulatedUnit::takeControls()
{
    const std::lock_guard guard (lock);
    return std::exchange (controls, {});
}

std::vector<Bytes> SimulatedUnit::take (Command wanted)
{
    const std::lock_guard guard (lock);
    std::vector<Bytes> payloads;

    for (const auto& [command, payload] : commands)
        if (command == wanted)
            payloads.push_back (payload);

    std::erase_if (commands, [wanted] (const auto& entry) { return entry.first == wanted; });
    return payloads;
}

std::vector<Bytes> SimulatedUnit::receive (const Bytes& message)
{
    const std::lock_guard guard (lock);

    if (message.front() == activeSensing)
        return { { activeSensing } };

    // Even an empty frame has 21 bytes before its payload and F7 after it, 22 in all, so anything
    // up to 21 is a short message.
    if (message.size() <= payloadOffset)
    {
        controls.push_back (message);
        return {};
    }

    const auto command = static_cast<Command> (message[commandOffset] << 8 | message[commandOffset + 1]);
    const Bytes payload (message.begin() + payloadOffset, message.end() - 1);
    // Building the frame anew checks header, direction, length digits and end byte in one
    // comparison. A mismatch fails the test, but the command is still recorded.
    EXPECT_EQ (message, frame (toUnit, command, payload));
    commands.emplace_back (command, payload);

    switch (command)
    {
        case Command::ping: return answersPings ? std::vector<Bytes> { reply (command) } : std::vector<Bytes> {};
        case Command::status: return { reply (command, { bodyColour }) };
        case Command::ownerQuery: return { reply (Command::ownerId, owner) };
        // Changes the state without a reply: the next ownerQuery gets this payload back.
        case Command::sessionId: owner = payload; return {};
        default: return {};
    }
}

void settleLink()
{
    const juce::SharedResourcePointer<TvlMidi> link;
    const auto& marker = VirtualMidiCable::marker;

    // A reply can cause a request whose reply causes a send, and no exchange is longer than that.
    for (int round = 0; round < 4; ++round)
    {
        // Read before sending, since the marker may be counted before sendShortMessage() returns.
        const int markers = VirtualMidiCable::numMarkers();

        if (link->sendShortMessage ({ marker[0], marker[1], marker[2] }) == TvlMidi::Result::sent)
        {
            ASSERT_TRUE (runUntil ([markers] { return VirtualMidiCable::numMarkers() > markers; }));
        }

        ASSERT_TRUE (runUntil (VirtualMidiCable::isDrained));
        deliverMessages();
    }
}
} // namespace tvl::test
