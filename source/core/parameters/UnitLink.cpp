#include "parameters/UnitLink.h"

#include "parameters/Tempo.h"

namespace tvl
{
namespace
{
constexpr int ownerQueryMs = 1500;
constexpr int resendPauseMs = 20;

/** The controls that the unit shows with a light. Knobs, switches, the lever and momentary keys show themselves. */
// clang-format off
constexpr std::array litControls {
    Param::quantize, Param::autoTempo, Param::input, Param::kzone,
    Param::isolator, Param::cutAdd, Param::transRoll, Param::gateDrive,
    Param::roll, Param::kick, Param::snare, Param::clap, Param::hihat,
    Param::overDub, Param::hold, Param::kzonePosition, Param::kzoneTouch,
    Param::bpfEcho, Param::echo, Param::noise, Param::spiralUp, Param::reverbUp,
    Param::hpfEcho, Param::lpfEcho, Param::crushEcho, Param::spiralDown, Param::reverbDown,
    Param::bank1, Param::bank2, Param::bank3, Param::bank4, Param::deleteButton, Param::muteButton };
// clang-format on

/** These are on for only as long as a hand holds them. */
constexpr ParamSet momentaryControls { Param::tap,       Param::nudgePlus,  Param::nudgeMinus,   Param::bankShift,
                                       Param::roll,      Param::kick,       Param::snare,        Param::clap,
                                       Param::hihat,     Param::kzoneTouch, Param::releaseLever, Param::deleteButton,
                                       Param::muteButton };
} // namespace

UnitLink::UnitLink (ControlState& controlState, Timers& sharedTimers, CallbackGate& gate, ActionHandler handler)
    : state (controlState), timers (sharedTimers), callbacks (gate), onAction (std::move (handler))
{
}

void UnitLink::start()
{
    timers.start (TimerId::ownerQuery, ownerQueryMs);
    listen (true);

    if (! connected)
        return;

    sendStatusRequest();

    if (! TvlMidi::isHostProTools())
        claimDevice (true);
}

void UnitLink::stop()
{
    listen (false);
    cancelPendingUpdate();
}

void UnitLink::listen (bool shouldListen)
{
    if (shouldListen)
    {
        tvlMidi->addConnectListener (this);
        tvlMidi->addReceiveListener (this);
    }
    else
    {
        tvlMidi->removeReceiveListener (this);
        tvlMidi->removeConnectListener (this);
    }

    connected = tvlMidi->isConnected();
}

void UnitLink::setPlugAndPlay (bool on)
{
    const std::lock_guard lock (plugAndPlayLock);

    if (plugAndPlay.exchange (on) == on)
        return;

    listen (on);

    if (! on)
        endClaim();
}

juce::String UnitLink::startSession (SessionState newState)
{
    const std::lock_guard lock (sessionLock);
    sessionState = newState;
    sessionId = juce::Uuid();
    return sessionId.toString();
}

void UnitLink::claimDevice (bool claim)
{
    const auto id = startSession (claim ? SessionState::claiming : SessionState::none);
    tvlMidi->sendSessionId (claim ? id : juce::String());
}

/** In one step, so that it cannot revive a claim that a restore is ending on another thread. */
void UnitLink::repeatClaim()
{
    const std::lock_guard lock (sessionLock);

    if (sessionState != SessionState::claiming)
        return;

    sessionId = juce::Uuid();
    tvlMidi->sendSessionId (sessionId.toString());
}

void UnitLink::endClaim()
{
    startSession (SessionState::none);
    state.post (Errands::Ownership {});
}

void UnitLink::resetPickup()
{
    for (auto& element : state.elements)
        element.pickedUp = false;
}

void UnitLink::queue (const Arrival& arrival)
{
    {
        const std::lock_guard lock (arrivalsLock);
        arrivals.push_back (arrival);
    }

    triggerAsyncUpdate();
}

void UnitLink::handleAsyncUpdate()
{
    callbacks.pass ([this] { handleArrivals(); });
}

void UnitLink::handleArrivals()
{
    // A host may run the message loop while it is being told of a change. A key's release must not overtake its press.
    if (handlingArrivals)
        return;

    const juce::ScopedValueSetter guard (handlingArrivals, true);
    std::vector<Arrival> batch;

    {
        const std::lock_guard lock (arrivalsLock);
        batch.swap (arrivals);
    }

    for (const auto& arrival : batch)
        std::visit ([this] (const auto& what) { handle (what); }, arrival);

    if (const std::lock_guard lock (arrivalsLock); ! arrivals.empty())
        triggerAsyncUpdate();
}

void UnitLink::handle (ShortMessage message)
{
    midiChannel = message.status & UnitMapping::channelBits;
    const auto action = UnitMapping::decode (message);

    if (! action)
        return;

    if (sessionState == SessionState::none || ! plugAndPlay)
        return resetPickup();

    if (const auto* control = std::get_if<TvlMessage> (&*action))
        setValueFromDevice (*control);
    else
        onAction (*action);
}

/** A knob that is elsewhere on the unit than here would make the sound jump, so it counts only once it comes near. */
void UnitLink::setValueFromDevice (TvlMessage message)
{
    constexpr int knobRange = 255;
    constexpr int reach = knobRange * 5 / 128;

    const auto id = message.parameterId;

    if (infoOf (id).maximum != knobRange || std::abs (message.value - state.value (id)) <= reach)
        state[id].pickedUp = true;

    if (message.value != 0 && momentaryControls.contains (id))
        heldKeys.add (id);
    else
        heldKeys.remove (id);

    if (state[id].pickedUp)
        onAction (message);
}

void UnitLink::releaseOrphanedKeys()
{
    if (sessionState != SessionState::none || handlingArrivals)
        return;

    const auto orphans = std::exchange (heldKeys, {});

    for (auto id : allParams)
        if (orphans.contains (id))
            onAction (TvlMessage { id, 0 });
}

void UnitLink::handle (const UnitSysEx::SessionId& owner)
{
    bool isOwner = false;

    {
        const std::lock_guard lock (sessionLock);
        isOwner = owner == UnitSysEx::sessionIdOf (sessionId.toString());
        sessionState = isOwner ? SessionState::owner : SessionState::none;
    }

    // Each reply that names this instance brings the unit's lights up to date, and its knobs must come near again.
    if (isOwner)
    {
        resetPickup();
        sendAllToDevice();
    }

    state.post (Errands::Ownership {});
}

void UnitLink::handle (Connection connection)
{
    if (! connection.up)
    {
        sessionState = SessionState::none;
        state.post (Errands::Ownership {});
    }
    else if (! connection.status)
    {
        sendStatusRequest();
    }
    else if (*connection.status != 0)
    {
        unitBodyColour = static_cast<BodyColour> (*connection.status);

        // The unit has only now shown that it listens, and may have missed the claim.
        if (plugAndPlay)
            repeatClaim();
    }

    connected = connection.up;
    state.post (Errands::UnitConnection { connection.up, connection.status.value_or (0) });
}

bool UnitLink::mayAddressUnit() const
{
    return sessionState != SessionState::none && connected && plugAndPlay;
}

void UnitLink::sendStatusRequest()
{
    tvlMidi->sendStatusRequest();
}

void UnitLink::sendOwnerQuery()
{
    if (mayAddressUnit())
        tvlMidi->sendOwnerQuery();
}

void UnitLink::sendTempoToDevice()
{
    if (mayAddressUnit())
        tvlMidi->sendTempoDisplay (state.bpm, Tempo::nudgePercent (state));
}

void UnitLink::send (std::optional<ShortMessage> message)
{
    if (! message || ! mayAddressUnit())
        return;

    message->status |= static_cast<std::uint8_t> (midiChannel & UnitMapping::channelBits);
    tvlMidi->sendShortMessage (*message);
}

void UnitLink::sendMidiMapEntry (Param id, int value)
{
    send (UnitMapping::encode (id, value));
}

void UnitLink::sendSecondMapEntry (SequencerKey key, bool on)
{
    send (UnitMapping::encode (key, on));
}

void UnitLink::send (const Errands::SendParameter& change)
{
    if ((change.deleting || change.muting) && UnitMapping::hasSequencerKeys (change.id))
        sendSecondMapEntry ({ .mutes = ! change.deleting, .target = change.id }, change.value != 0);
    else
        sendMidiMapEntry (change.id, change.value);
}

void UnitLink::send (const Errands::LightTrack& track)
{
    sendSecondMapEntry ({ .mutes = true, .target = track.id }, true);
}

void UnitLink::sendAllToDevice()
{
    numResent = 0;
    timers.start (TimerId::resend, resendPauseMs);
    resendTimer();
}

void UnitLink::resendTimer()
{
    if (mayAddressUnit() && numResent < litControls.size())
        return resend (litControls[numResent++]);

    timers.stop (TimerId::resend);
    sendTempoToDevice();
}

void UnitLink::resend (Param id)
{
    if (trackButtons.contains (id))
    {
        // The Mute row's lights show the selected track.
        sendSecondMapEntry ({ .mutes = true, .target = id }, state.sequencerFlag (id));
    }
    else if (id != Param::kzoneTouch)
    {
        sendMidiMapEntry (id, state.value (id));
    }
    else if (state.isOn (Param::hold) && ! state.isOn (Param::overDub))
    {
        // The unit has no message for a held pad: a brief touch makes it hold one, and Hold off and on makes it let go.
        const bool holdsPad = state.value (Param::kzoneDspPosition) != noPad;
        const auto toggled = holdsPad ? Param::kzoneTouch : Param::hold;

        sendMidiMapEntry (toggled, holdsPad ? 1 : 0);
        sendMidiMapEntry (toggled, holdsPad ? 0 : 1);
    }
}
} // namespace tvl
