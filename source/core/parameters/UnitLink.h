#pragma once

#include "TvlMidi.h"
#include "parameters/BodyColour.h"
#include "parameters/Timers.h"
#include "parameters/UnitMapping.h"
#include "threading/CallbackGate.h"

#include <mutex>
#include <vector>

namespace tvl
{
/** One unit serves every instance in the process, but only the one that has claimed it. */
enum class SessionState
{
    none = 0,
    claiming = 1,
    owner = 2
};

/** This instance's side of the link to the unit: its claim, the pickup of knobs, and what goes out to the lights.

    Message thread, unless a function says otherwise; the public atomics may be used anywhere. What arrives on the MIDI
    thread is only queued there, and then dealt with in order.
*/
class UnitLink : private TvlMidi::ListenerForConnect, private TvlMidi::ListenerForReceive, private juce::AsyncUpdater
{
public:
    /** Applies what the player does on the unit. */
    using ActionHandler = std::function<void (const UnitMapping::UnitAction&)>;

    UnitLink (ControlState&, Timers&, CallbackGate&, ActionHandler);

    /** Any thread but the audio thread. Joins the link and claims the unit if it is there, or leaves again. */
    void start();
    void stop();

    /** Any thread but the audio thread. Switching it off also ends the claim. */
    void setPlugAndPlay (bool on);
    bool isPlugAndPlay() const { return plugAndPlay; }

    bool isConnected() const { return connected; }
    SessionState getSessionState() const { return sessionState; }

    /** Takes the unit, or gives it up. */
    void claimDevice (bool claim);

    /** Any thread but the audio thread. The unit is not told, and its next reply cannot make this instance the owner.
     */
    void endClaim();

    /** Every knob of the unit has to reach the stored value again before it counts. */
    void resetPickup();

    /** Lets go of what was held on the unit when the session ended, since that release will never be heard. */
    void releaseOrphanedKeys();

    void sendStatusRequest();
    void sendOwnerQuery();
    void sendTempoToDevice();
    void send (const Errands::SendParameter&);
    void send (const Errands::LightTrack&);

    /** Starts to send every button's state, one for each tick of the resend timer, and the tempo last. */
    void sendAllToDevice();
    void resendTimer();

    /** 0 to 15, learned from whatever the unit sends. */
    std::atomic<int> midiChannel = 0;
    std::atomic<BodyColour> unitBodyColour = BodyColour::black;

private:
    struct Connection
    {
        bool up;
        std::optional<int> status;
    };

    using Arrival = std::variant<ShortMessage, UnitSysEx::SessionId, Connection>;

    void connectionChanged (TvlMidi&, bool up, std::optional<int> status) override
    {
        queue (Connection { up, status });
    }
    void shortMessageReceived (TvlMidi&, ShortMessage message) override { queue (message); }
    void ownerIdReceived (TvlMidi&, const UnitSysEx::SessionId& id) override { queue (id); }
    void queue (const Arrival&);
    void handleAsyncUpdate() override;

    void handleArrivals();
    void handle (ShortMessage);
    void handle (const UnitSysEx::SessionId& owner);
    void handle (Connection);
    void setValueFromDevice (TvlMessage);

    void listen (bool shouldListen);
    juce::String startSession (SessionState);
    void repeatClaim();
    bool mayAddressUnit() const;
    void sendMidiMapEntry (Param, int value);
    void sendSecondMapEntry (SequencerKey, bool on);
    void send (std::optional<ShortMessage>);
    void resend (Param);

    ControlState& state;
    Timers& timers;
    CallbackGate& callbacks;
    const ActionHandler onAction;
    const juce::SharedResourcePointer<TvlMidi> tvlMidi;

    /** The setting and the listening change together. */
    std::mutex plugAndPlayLock;
    std::atomic<bool> plugAndPlay = true;

    std::atomic<bool> connected = false;
    std::size_t numResent = 0;
    ParamSet heldKeys;
    bool handlingArrivals = false;

    /** A session's state and id change together. */
    std::mutex sessionLock;
    std::atomic<SessionState> sessionState = SessionState::none;
    juce::Uuid sessionId;

    std::mutex arrivalsLock;
    std::vector<Arrival> arrivals;
};
} // namespace tvl
