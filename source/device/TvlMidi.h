#pragma once

#include "MidiPorts.h"
#include "ShortMessage.h"
#include "UnitSysEx.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace tvl
{
/** The process's one connection to the unit, shared through a juce::SharedResourcePointer.

    It finds the unit's ports by their name or by pinging every USB port, watches the link with a heartbeat and opens it
    again after a loss. Any thread but the audio thread may call it. The MIDI input thread never touches a port: it only
    sets flags and calls listeners.
*/
class TvlMidi : private juce::MidiInputCallback, private juce::AsyncUpdater, public juce::Timer
{
public:
    enum class Result
    {
        sent = 500,
        notSendable = 501,
        noOutput = 502
    };

    /** Listeners are called on the MIDI input thread or the message thread. They must return quickly and must not
        send from there. Removing a listener waits for a call in flight.
    */
    class ListenerForConnect
    {
    public:
        virtual ~ListenerForConnect() = default;

        /** `status` is there when the unit itself has replied: it is its body colour. */
        virtual void connectionChanged (TvlMidi&, bool connected, std::optional<int> status) = 0;
    };

    class ListenerForReceive
    {
    public:
        virtual ~ListenerForReceive() = default;

        virtual void shortMessageReceived (TvlMidi&, ShortMessage) = 0;
        virtual void ownerIdReceived (TvlMidi&, const UnitSysEx::SessionId&) = 0;
    };

    TvlMidi();
    ~TvlMidi() override;

    /** That host wants the MIDI ports left alone while it creates a plug-in. */
    static bool isHostProTools();

    void addConnectListener (ListenerForConnect*);
    void removeConnectListener (ListenerForConnect*);

    /** Ports are open only while somebody receives. */
    void addReceiveListener (ListenerForReceive*);
    void removeReceiveListener (ListenerForReceive*);

    bool isConnected() const;

    /** Only control changes and note-ons can be sent. */
    Result sendShortMessage (ShortMessage);
    Result sendStatusRequest();
    Result sendSessionId (const juce::String& id);
    Result sendTempoDisplay (double bpm, int shiftPercent);
    void sendOwnerQuery();

    /** One tick of the supervision. */
    void supervise();

    /** Supervises, unless the last heartbeat is too fresh to have been answered. */
    void timerCallback() override;

private:
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override;
    void handleReply (const juce::MidiInput&, const UnitSysEx::Reply&);
    void handleAsyncUpdate() override;
    void acknowledged (const juce::String& inputIdentifier);

    bool keepAlive();
    void openNamedPorts (const MidiPorts::Available&);
    void probeUsbPorts (const MidiPorts::Available&);
    void openUsbInputs (const MidiPorts::List&);
    void probeNextUsbOutput (const MidiPorts::List&);
    void setConnectedInput (std::unique_ptr<juce::MidiInput>);
    void closePorts();
    void announce (bool up, std::optional<int> status = std::nullopt);
    void announceLoss();
    bool hasReceivers();
    Result send (const juce::MidiMessage&);

    /** Guards the ports and the supervision's state. JUCE's own callback lock is taken under it, never the other way.
     */
    mutable std::recursive_mutex portLock;
    std::unique_ptr<juce::MidiInput> connectedInput;
    std::unique_ptr<juce::MidiOutput> connectedOutput, candidateOutput;
    std::vector<std::unique_ptr<juce::MidiInput>> candidateInputs;
    bool connectedByName = false;
    bool connectedByAck = false;
    bool keepAlivePending = false;
    double heartbeatSentMs = 0.0;
    bool ackSeen = false;
    int ackCounter = 0;
    int probeTick = 0;
    std::size_t probeIndex = 0;

    /** Shared with the MIDI input thread. */
    std::atomic<bool> inputConnected = false;
    std::atomic<bool> alive = false;
    std::atomic<bool> statusSeen = false;

    /** Guards what follows. Nothing else is locked under it. */
    std::recursive_mutex listenerLock;
    juce::ListenerList<ListenerForConnect> connectListeners;
    juce::ListenerList<ListenerForReceive> receiveListeners;
    juce::StringArray acknowledgingInputs;
};
} // namespace tvl
