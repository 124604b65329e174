/*
 * Keeps one MIDI link alive from a timer. Each tick collects waiting acknowledgements, checks the
 * last heartbeat, and then opens ports by name, probes USB ports or closes everything. The MIDI
 * input thread only sets flags, calls listeners and notes which input brought an acknowledgement;
 * handleAsyncUpdate() later adopts that port on the message thread. Where both locks are needed,
 * portLock is taken before listenerLock.
 */
#include "TvlMidi.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tvl
{
namespace
{
constexpr auto unitPortName = "TVL-7742";
constexpr auto usbPortName = "USB";

constexpr int supervisionMs = 300;
// 4 ticks of 300 ms, so each pinged output has about 1.2 s to answer before the next one is tried.
constexpr int ticksPerProbe = 4;
constexpr int acksPerOwnerQuery = 6;

constexpr std::uint8_t noteOff = 0x80, noteOn = 0x90, controlChange = 0xb0;
constexpr std::uint8_t timingClock = 0xf8, activeSensing = 0xfe;

// Drops the channel: 0x93 becomes 0x90, a note-on.
constexpr std::uint8_t kindOf (std::uint8_t status)
{
    return status & 0xf0;
}
} // namespace

TvlMidi::TvlMidi()
{
    startTimer (supervisionMs);
}

TvlMidi::~TvlMidi()
{
    stopTimer();

    // Waits for a tick that has begun, in case this is not the message thread.
    const std::lock_guard ports (portLock);
    closePorts();
    // Comes after the ports are closed, because an open input could still trigger another update.
    cancelPendingUpdate();
}

bool TvlMidi::isHostProTools()
{
    return juce::PluginHostType().isProTools();
}

void TvlMidi::addConnectListener (ListenerForConnect* listener)
{
    const std::lock_guard lock (listenerLock);
    connectListeners.add (listener);
}

void TvlMidi::removeConnectListener (ListenerForConnect* listener)
{
    const std::lock_guard lock (listenerLock);
    connectListeners.remove (listener);
}

void TvlMidi::addReceiveListener (ListenerForReceive* listener)
{
    const std::lock_guard ports (portLock);

    if (! isHostProTools())
    {
        // Read before opening, so that only a change from down to up is announced. The new
        // receiver is not in the list yet, so hasReceivers() below speaks of the earlier ones.
        const bool wasConnected = isConnected();
        openNamedPorts (MidiPorts::findAvailable().named (unitPortName));

        // The instances that were here before would otherwise never learn of it.
        if (isConnected() && ! wasConnected && hasReceivers())
            announce (true);
    }

    const std::lock_guard lock (listenerLock);
    receiveListeners.add (listener);
}

void TvlMidi::removeReceiveListener (ListenerForReceive* listener)
{
    const std::lock_guard ports (portLock);

    {
        // Let go before closePorts(): closing an input takes JUCE's callback lock, and a callback
        // that holds it may be waiting for this one.
        const std::lock_guard lock (listenerLock);
        receiveListeners.remove (listener);
    }

    if (hasReceivers())
        return;

    closePorts();
    // With statusSeen cleared, supervision asks for the status again once ports are open.
    connectedByName = connectedByAck = ackSeen = statusSeen = false;
    probeIndex = 0;
    probeTick = 0;
    ackCounter = 0;
}

bool TvlMidi::hasReceivers()
{
    const std::lock_guard lock (listenerLock);
    return ! receiveListeners.isEmpty();
}

bool TvlMidi::isConnected() const
{
    const std::lock_guard ports (portLock);
    return connectedByName || connectedByAck;
}

void TvlMidi::announce (bool up, std::optional<int> status)
{
    const std::lock_guard lock (listenerLock);
    connectListeners.call ([&] (auto& listener) { listener.connectionChanged (*this, up, status); });
}

void TvlMidi::announceLoss()
{
    // Lets supervision call this on every tick while the link is down, yet announce the loss once.
    if (! isConnected())
        return;

    connectedByName = connectedByAck = statusSeen = false;
    announce (false);
}

//======================================================================================================================
TvlMidi::Result TvlMidi::send (const juce::MidiMessage& message)
{
    const std::lock_guard ports (portLock);

    // An output that is still being probed does not count; probeNextUsbOutput() pings it directly.
    if (connectedOutput == nullptr)
        return Result::noOutput;

    MidiPorts::queue (*connectedOutput, message);
    return Result::sent;
}

TvlMidi::Result TvlMidi::sendShortMessage (ShortMessage message)
{
    if (kindOf (message.status) != controlChange && kindOf (message.status) != noteOn)
        return Result::notSendable;

    return send ({ message.status, message.number, message.value });
}

TvlMidi::Result TvlMidi::sendStatusRequest()
{
    return send (UnitSysEx::statusRequest());
}

TvlMidi::Result TvlMidi::sendSessionId (const juce::String& id)
{
    return send (UnitSysEx::claim (UnitSysEx::sessionIdOf (id)));
}

TvlMidi::Result TvlMidi::sendTempoDisplay (double bpm, int shiftPercent)
{
    return send (UnitSysEx::tempoDisplay (bpm, shiftPercent));
}

void TvlMidi::sendOwnerQuery()
{
    if (inputConnected)
        send (UnitSysEx::ownerQuery());
}

//======================================================================================================================
void TvlMidi::handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message)
{
    const std::span bytes (message.getRawData(), static_cast<std::size_t> (message.getRawDataSize()));

    if (bytes.empty())
        return;

    const auto kind = kindOf (bytes[0]);

    if (bytes[0] == activeSensing || bytes[0] == timingClock)
    {
        // Read and cleared by keepAlive(), which takes it as the answer to its heartbeat.
        alive = true;
    }
    else if ((kind == controlChange || kind == noteOn || kind == noteOff) && bytes.size() == 3 && inputConnected)
    {
        // Candidate inputs share this callback; the test of inputConnected holds back their notes
        // and controllers while no input has been chosen. The status byte goes on with its
        // channel.
        const std::lock_guard lock (listenerLock);
        receiveListeners.call (
            [&] (auto& listener) {
                listener.shortMessageReceived (*this, { bytes[0], bytes[1], bytes[2] });
            });
    }
    else if (const auto reply = UnitSysEx::parseSysEx (bytes); ! std::holds_alternative<std::monostate> (reply))
    {
        alive = true;
        handleReply (*source, reply);
    }
}

// The caller has already sorted out std::monostate, so the last branch can only be an
// Acknowledgement.
void TvlMidi::handleReply (const juce::MidiInput& source, const UnitSysEx::Reply& reply)
{
    const std::lock_guard lock (listenerLock);

    if (const auto* owner = std::get_if<UnitSysEx::SessionId> (&reply))
    {
        receiveListeners.call ([&] (auto& listener) { listener.ownerIdReceived (*this, *owner); });
    }
    else if (const auto* status = std::get_if<UnitSysEx::Status> (&reply))
    {
        // A reply that comes after the link was given up must not bring it back.
        if (! inputConnected)
            return;

        statusSeen = true;
        announce (true, status->bodyColour);
    }
    else
    {
        // Adopting a port closes others, which cannot be done from inside JUCE's callback.
        acknowledgingInputs.add (source.getIdentifier());
        // Several triggers may end in a single update, which is why the identifiers are gathered
        // in a list.
        triggerAsyncUpdate();
    }
}

void TvlMidi::handleAsyncUpdate()
{
    const std::lock_guard ports (portLock);
    juce::StringArray identifiers;

    {
        const std::lock_guard lock (listenerLock);
        // Empties the shared list in one step, so that the lock is free again before
        // acknowledged() closes any port.
        identifiers.swapWith (acknowledgingInputs);
    }

    for (const auto& identifier : identifiers)
        acknowledged (identifier);
}

void TvlMidi::acknowledged (const juce::String& inputIdentifier)
{
    // An answer that comes after its output was given up would make a link that cannot send.
    if (connectedOutput == nullptr && candidateOutput == nullptr)
        return;

    // On a link that is already up no candidate matches, and the connected input stays as it is.
    for (auto& candidate : candidateInputs)
        if (candidate != nullptr && candidate->getIdentifier() == inputIdentifier)
            setConnectedInput (std::move (candidate));

    // The port may have been closed since it spoke.
    if (connectedInput == nullptr)
        return;

    candidateInputs.clear();
    ackSeen = true;

    // An acknowledgement does not name the output that carried the ping. Only the latest one
    // pinged is kept open, so that one is adopted; later answers find no candidate and change
    // nothing.
    if (candidateOutput != nullptr)
        connectedOutput = std::move (candidateOutput);

    if (! std::exchange (connectedByAck, true))
    {
        ackCounter = 0;
        announce (true);
    }

    // The first acknowledgement of a link counts as 1, so the owner query goes out with the sixth
    // and every sixth after it.
    if (++ackCounter == acksPerOwnerQuery)
    {
        ackCounter = 0;
        sendOwnerQuery();
    }
}

//======================================================================================================================
void TvlMidi::timerCallback()
{
    // A heartbeat gets at least half a period, 150 ms, to be answered. A tick that follows 10 ms
    // after it is skipped instead of being taken for silence.
    const std::lock_guard ports (portLock);

    // After the message thread has stalled, JUCE can bring two ticks in a row.
    if (! keepAlivePending || juce::Time::getMillisecondCounterHiRes() - heartbeatSentMs >= 0.5 * supervisionMs)
        supervise();
}

void TvlMidi::supervise()
{
    const std::lock_guard ports (portLock);
    // Acknowledgements still waiting for the message loop must set ackSeen before probeUsbPorts()
    // judges the link by it.
    handleUpdateNowIfNeeded();

    // Without receivers the lists stay empty, which leads to the last branch below and closes the
    // ports.
    const auto available = hasReceivers() ? MidiPorts::findAvailable() : MidiPorts::Available {};
    const auto named = available.named (unitPortName);
    const auto usb = available.named (usbPortName);
    const bool answering = keepAlive();

    if (answering && named.hasBothWays())
    {
        const bool wasConnected = connectedByName;
        openNamedPorts (named);

        if (connectedByName && ! wasConnected)
            announce (true);
    }
    else if (answering && named.isEmpty() && usb.hasBothWays())
    {
        // Only when no port bears the unit's name. A name found in just one direction ends in the
        // branch below.
        probeUsbPorts (usb);
    }
    else
    {
        closePorts();
        announceLoss();
    }

    // Asked again on each tick until a status reply sets the flag.
    if (! statusSeen)
        sendStatusRequest();
}

/** False if the last heartbeat went unanswered. */
bool TvlMidi::keepAlive()
{
    // The exchange has to stand first. Behind a true left side it would be skipped, and an old
    // sign of life would then answer a later heartbeat.
    const bool answered = alive.exchange (false) || ! keepAlivePending;
    // Only a heartbeat that was really sent is waited for. Without a connected input or output
    // nothing is pending, and the next tick counts as answered.
    keepAlivePending =
        answered && connectedInput != nullptr && send (juce::MidiMessage (activeSensing)) == Result::sent;
    heartbeatSentMs = juce::Time::getMillisecondCounterHiRes();
    return answered;
}

void TvlMidi::openNamedPorts (const MidiPorts::Available& named)
{
    // Only a missing side is opened, so a port that failed is tried again on the next tick while
    // the other stays open.
    if (connectedInput == nullptr && ! named.inputs.empty())
        setConnectedInput (MidiPorts::openInput (named.inputs.front(), *this));

    if (connectedOutput == nullptr && ! named.outputs.empty())
        connectedOutput = MidiPorts::openOutput (named.outputs.front());

    if (named.hasBothWays() && connectedInput != nullptr && connectedOutput != nullptr)
    {
        connectedByName = true;

        // Other devices' ports are theirs again, and their controllers are not mistaken for the unit's.
        candidateInputs.clear();
        candidateOutput.reset();
    }
}

void TvlMidi::probeUsbPorts (const MidiPorts::Available& usb)
{
    if (connectedInput == nullptr)
        openUsbInputs (usb.inputs);

    if (connectedOutput == nullptr)
    {
        // An answer from an earlier link must not count for the next one.
        ackSeen = false;

        if (++probeTick == ticksPerProbe)
        {
            probeTick = 0;
            probeNextUsbOutput (usb.outputs);
        }
    }
    else if (std::exchange (ackSeen, false))
    {
        // An answer has come since the last tick, so the next is asked for. One tick without an
        // answer is enough to reach the branch below.
        send (UnitSysEx::ping());
    }
    else
    {
        // The input stays open as a candidate, for when the unit answers again.
        if (connectedInput != nullptr)
            candidateInputs.push_back (std::move (connectedInput));

        // The pointer may already have been moved from, but this also clears inputConnected for
        // the MIDI thread.
        setConnectedInput (nullptr);
        connectedOutput.reset();
        candidateOutput.reset();
        // Otherwise the next keepAlive() would wait for an answer to the dropped link's heartbeat,
        // and silence would close the candidates as well.
        keepAlivePending = false;
        announceLoss();
    }
}

void TvlMidi::openUsbInputs (const MidiPorts::List& inputs)
{
    // Dereferences every candidate, so the list must hold no null. acknowledged(), which moves one
    // out, clears the list before it returns.
    const auto isPort = [] (const juce::MidiDeviceInfo& port, const auto& input)
    { return input->getIdentifier() == port.identifier; };

    // A device that comes back may get its old identifier, and would then seem to be open still.
    std::erase_if (candidateInputs, [&] (const auto& input)
                   { return std::ranges::none_of (inputs, [&] (const auto& port) { return isPort (port, input); }); });

    // Skips what is open already, so a repeated call opens newcomers and retries those that
    // failed.
    for (const auto& port : inputs)
        if (std::ranges::none_of (candidateInputs, [&] (const auto& input) { return isPort (port, input); }))
            if (auto input = MidiPorts::openInput (port, *this))
                candidateInputs.push_back (std::move (input));
}

/** Pings the outputs in turn, passing over those that cannot be opened. */
void TvlMidi::probeNextUsbOutput (const MidiPorts::List& outputs)
{
    candidateOutput.reset();

    // probeIndex carries on from the last call: with 3 outputs and an index of 2, the order is 2,
    // 0, 1. The bound ends the search when none opens, and keeps an empty list away from the
    // modulo.
    for (std::size_t tried = 0; tried < outputs.size() && candidateOutput == nullptr; ++tried)
        candidateOutput = MidiPorts::openOutput (outputs[probeIndex++ % outputs.size()]);

    if (candidateOutput != nullptr)
        MidiPorts::queue (*candidateOutput, UnitSysEx::ping());
}

void TvlMidi::setConnectedInput (std::unique_ptr<juce::MidiInput> input)
{
    // The MIDI thread reads this flag in place of the pointer. It is set first, so that a callback
    // running while the old port closes sees the new state.
    inputConnected = input != nullptr;
    connectedInput = std::move (input);
}

/** All at once: on ALSA, an input that is opened soon after another has closed stays deaf unless every port had gone.
 */
void TvlMidi::closePorts()
{
    setConnectedInput (nullptr);
    candidateInputs.clear();
    connectedOutput.reset();
    candidateOutput.reset();
    // No answer can come any more, so the next keepAlive() must not count the silence as a loss.
    keepAlivePending = false;
}
} // namespace tvl
