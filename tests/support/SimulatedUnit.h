#pragma once

#include "support/UnitFrames.h"
#include "support/VirtualMidiCable.h"

#include <atomic>
#include <mutex>

namespace tvl::test
{
using Bytes = VirtualMidiCable::Bytes;

/** A unit as docs/link-protocol.md describes it. It shares no code with the plug-in's side. */
class SimulatedUnit
{
public:
    using Command = UnitFrames::Command;

    explicit SimulatedUnit (int socketToUse = 0) : socket (socketToUse) {}
    ~SimulatedUnit() { unplug(); }

    void plug (const std::string& portName);
    void unplug() { VirtualMidiCable::unplug (socket); }
    void send (const Bytes& message) { VirtualMidiCable::send (socket, message); }

    static Bytes reply (Command, const Bytes& payload = {});

    /** What has arrived since the last time of asking: control changes and notes, or one command's payloads. */
    std::vector<Bytes> takeControls();
    std::vector<Bytes> take (Command);

    std::atomic<bool> answers = true;
    std::atomic<bool> answersPings = true;
    std::atomic<std::uint8_t> bodyColour = 1;

private:
    std::vector<Bytes> receive (const Bytes&);

    const int socket;
    std::mutex lock;
    std::vector<Bytes> controls;
    std::vector<std::pair<Command, Bytes>> commands;
    Bytes owner = Bytes (32);
};

/** Runs the message loop until whatever was sent either way, and whatever that caused, has arrived. */
void settleLink();
} // namespace tvl::test
