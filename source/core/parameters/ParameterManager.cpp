/*
 * Takes changes from the host, the panel, the unit and the timers and passes them to the rules,
 * which work on one shared ControlState. Host writes go straight to SetPath, while panel and unit
 * changes go through setValueNotifyingHost, which also applies the group rules and reports to the
 * host. What the rules leave behind waits in queues until deliverPending runs, so the
 * message-thread entry points end with that call. The audio thread comes in by beginBlock, which
 * latches values and edges and delivers nothing itself.
 */
#include "parameters/ParameterManager.h"

#include "parameters/Broadcasts.h"
#include "parameters/ReleaseShadow.h"
#include "parameters/SetPath.h"
#include "parameters/Tempo.h"

namespace tvl
{
using GroupRules::Delivery;

namespace
{
// Errands posted by other threads wait about this long at most while the message thread is free,
// since every tick ends in deliverPending.
constexpr int errandsMs = 10;

/** A knob on the unit has no touch, so a run of its changes is one gesture that ends after this pause. */
constexpr int gesturePauseMs = 20;

// The position here picks the timer: isoLow, at index 1, uses firstGestureEnd + 1. TimerId
// therefore needs one id in a row for each entry.
constexpr std::array deferredParameters { Param::outputVolume, Param::isoLow,     Param::isoMid,
                                          Param::isoHi,        Param::kzoneLevel, Param::pitch,
                                          Param::sceneVolume,  Param::sub1,       Param::sub2 };

// Gives nothing for a parameter whose gesture ends as soon as its value is reported.
std::optional<TimerId> gestureTimerOf (Param id)
{
    for (std::size_t index = 0; index < deferredParameters.size(); ++index)
        if (deferredParameters[index] == id)
            return static_cast<TimerId> (static_cast<int> (TimerId::firstGestureEnd) + static_cast<int> (index));

    return std::nullopt;
}

// The inverse of gestureTimerOf. The index is not checked, so the id must be one that
// gestureTimerOf can give.
Param parameterOf (TimerId gestureTimer)
{
    return deferredParameters[static_cast<std::size_t> (gestureTimer)
                              - static_cast<std::size_t> (TimerId::firstGestureEnd)];
}
} // namespace

ParameterManager::ParameterManager (Host& owner, MicrosecondClock clock, std::unique_ptr<Timers> timersToUse,
                                    Start when)
    : host (owner),
      state (std::move (clock)),
      timers (std::move (timersToUse)),
      link (state, *timers, callbacks, [this] (const auto& action) { handleUnitAction (action); })
{
    // Ticks pass through the gate, so that closing it in stop() also shuts out the timers.
    timers->onTick = [this] (TimerId id) { callbacks.pass ([&] { timerCallback (id); }); };

    if (when == Start::atOnce)
        start();
}

void ParameterManager::start()
{
    timers->start (TimerId::errands, errandsMs);
    tempoKeys.start();
    link.start();
}

// The destructor calls this too, so it runs a second time when a Host has already called it.
void ParameterManager::stop()
{
    // The gate closes before the timers stop, since a callback still running could start one
    // again.
    callbacks.close();
    link.stop();

    for (int id = static_cast<int> (TimerId::tempoRepeat); id <= static_cast<int> (TimerId::errands); ++id)
        timers->stop (static_cast<TimerId> (id));
}

void ParameterManager::setParameter (Param id, float normalised)
{
    // Clamping lets a NaN through, because its comparisons are false, so it has to be caught
    // before the conversion to a whole number.
    if (! std::isnan (normalised))
        SetPath::setParameter (state, id, infoOf (id).valueOf (std::clamp (normalised, 0.0f, 1.0f)), true);
}

void ParameterManager::setBpm (double bpm)
{
    Tempo::setBpm (state, bpm);
}

bool ParameterManager::canEditSequencer() const
{
    return isNotReleasing() && ! (state.isOn (Param::kzone) && state.isOn (Param::releaseLever));
}

BlockControls ParameterManager::beginBlock()
{
    BlockControls block;
    state.latchValues (block);

    if (block.blockOffFlags.contains (Param::releaseLever))
    {
        // What the release ends must be off in this very block, or it would be left to ring out.
        ReleaseShadow::releaseLeverReturned (state, Delivery::atOnce);
        // The first reading was made before the release ended, so the state is read again into the
        // same block.
        state.latchValues (block);
    }

    state.takeRequests (block);
    return block;
}

juce::String ParameterManager::getParameterText (Param id, float normalised)
{
    if (infoOf (id).isButton())
        return infoOf (id).valueOf (normalised) != 0 ? "ON" : "OFF";

    // The fraction is cut off, not rounded: 0.509 gives "50%".
    return juce::String (static_cast<int> (normalised * 100.0f)) + "%";
}

// The order matters: a refused Hold returns before a gesture is opened, and the group rules run
// before the new value is set. Only switching Hold on is refused during OverDub; switching it off
// goes through.
void ParameterManager::setValueNotifyingHost (Param id, int value)
{
    if (id == Param::hold && value != 0 && state.isOn (Param::overDub))
        return;

    // The rules would switch these off unheard; as messages, the host hears of them as well.
    if (id == Param::tap && value != 0)
        GroupRules::releaseAutoButton (state, Delivery::viaMessage);
    else if (id == Param::overDub && value != 0)
        GroupRules::releaseHoldButtons (state, Delivery::viaMessage);
    else if (id == Param::releaseLever && value == 0)
        ReleaseShadow::releaseLeverReturned (state, Delivery::viaMessage);

    // The host knows nothing of these parameters, so they are set without a gesture or a report.
    if (! hostParams.contains (id))
    {
        SetPath::setParameter (state, id, value);

        // An edit key refuses even "no pad", but the finger that is leaving takes the pad away all the same.
        if (id == Param::kzoneDspPosition)
            state.post (TvlMessage { Param::kzonePosition, value == noPad ? 0 : state.value (Param::kzonePosition) });

        return;
    }

    // For a knob in a running gesture this does nothing, so a run of changes stays one gesture.
    host.beginParameterGesture (id);
    SetPath::setParameter (state, id, value);
    SetPath::acknowledge (state, id);
    host.reportParameterValue (id, infoOf (id).normalise (value));

    // Each change starts the pause afresh: with changes at 0, 10 and 15 ms, the gesture ends at
    // about 35 ms.
    if (const auto timer = gestureTimerOf (id))
        timers->start (*timer, gesturePauseMs);
    else
        host.endParameterGesture (id);
}

// Latching takes the edges away and the result is dropped; the values themselves stay as they are.
void ParameterManager::forgetPadPresses()
{
    for (auto id : trackButtons)
        state[id].latch();

    state[Param::kzoneTouch].latch();
}

void ParameterManager::publishCustomization (std::unique_ptr<const Customization> customization)
{
    // The rules adopt the options first, because the pointer is empty once it has been moved into
    // publish.
    state.adopt (*customization);
    customizations.publish (std::move (customization));
}

void ParameterManager::request (Param id, int value)
{
    // This raises `changed` before the value is set, so that the panel's change can go on to the
    // unit.
    if (infoOf (id).contains (value))
        state[id].request (value);

    setValueNotifyingHost (id, value);
}

void ParameterManager::setRawValue (Param id, int value)
{
    request (id, std::clamp (value, id == Param::kzoneDspPosition ? noPad : 0, infoOf (id).maximum));

    // setValueNotifyingHost has just started this timer, which would end the gesture in the middle
    // of a slow drag.
    if (const auto timer = gestureTimerOf (id))
        timers->stop (*timer);

    deliverPending();
}

void ParameterManager::toggleButton (Param id)
{
    const bool releasing = state.isOn (Param::releaseLever);
    const bool showsShadow = releasing && (isEffectButton (id) || (id == Param::overDub && state.isOn (Param::kzone)));
    // Read before the group is switched off, so that the click inverts what the player saw. With a
    // value of 1 and a visible shadow of 0, it asks for 1.
    const bool wasOn = (showsShadow ? state[id].shadowValue.load() : state.value (id)) != 0;

    if (const auto member = GroupRules::findActiveInGroup (state, id))
    {
        if (releasing)
            state[id].restoreMark = true;

        // The unit darkens the old bank by itself.
        state.bankOffByToggle = bankButtons.contains (*member);
        // Any other member has to be darkened by a message to the unit.
        state[*member].changed = ! bankButtons.contains (*member);
        setValueNotifyingHost (*member, 0);
    }

    request (id, wasOn ? 0 : 1);
    state.bankOffByToggle = false;
    deliverPending();
}

// Unlike toggleButton, this asks for 1 even if the position is already on.
void ParameterManager::pressButton (Param id)
{
    switchOffGroup (id);
    request (id, 1);
    deliverPending();
}

void ParameterManager::switchOffGroup (Param id)
{
    if (const auto member = GroupRules::findActiveInGroup (state, id))
    {
        // The unit is not told that the old position went off.
        state[*member].changed = false;
        setValueNotifyingHost (*member, 0);
    }
}

// Serves both the unit's controls and the messages that deliverPending takes from the queue. A
// finger leaving the strip clears the pad before the touch itself goes to 0, unless Hold keeps it.
void ParameterManager::handleTvlMessage (TvlMessage message)
{
    const auto [id, value] = message;

    if (id == Param::kzoneTouch && value == 0 && ! state.isOn (Param::hold))
        setValueNotifyingHost (Param::kzoneDspPosition, noPad);
    else if (isSlideSwitch (id))
        switchOffGroup (id);

    setValueNotifyingHost (id, value);

    if (bankButtons.contains (id))
    {
        state.bankOffByShift = false;
        BankEdits::flushBankEdits (state);
    }
}

void ParameterManager::handleUnitAction (const UnitMapping::UnitAction& action)
{
    // Clearing `changed` right before each value keeps even a burst from being echoed.
    if (const auto* control = std::get_if<TvlMessage> (&action))
    {
        state[control->parameterId].changed = false;
        handleTvlMessage (*control);
        tempoKeys.handleTempoButtons (control->parameterId, control->value != 0);
    }
    else if (const auto [key, pressed] = std::get<UnitMapping::KeyMove> (action); pressed)
    {
        // A press sets no value here; what it does is left to BankEdits. Only the release below
        // writes to the key's target.
        BankEdits::sequencerEditPressed (state, key);
    }
    else
    {
        sequencerEditReleased (key);
    }

    deliverPending();
}

void ParameterManager::sequencerEditReleased (SequencerKey key)
{
    state[key.target].changed = false;
    setValueNotifyingHost (key.target, 0);
}

void ParameterManager::refreshAll()
{
    // BankShift is let go first, so that the broadcast already reports it as off.
    SetPath::setParameter (state, Param::bankShift, 0);
    Broadcasts::broadcastAll (state, Broadcasts::Extent::whatIsLit);
    tempoKeys.refreshDisplayBlink();
    deliverPending();
}

void ParameterManager::broadcastParameter (Param id, int value)
{
    Broadcasts::broadcastParameter (state, id, value);
    deliverPending();
}

void ParameterManager::notifySequencerTracks (int tracks, SequencerEvent kind)
{
    // The track is selected before the errand is posted, so a listener that reads the state finds
    // the new selection.
    if (kind == SequencerEvent::stepPlayed)
        BankEdits::selectTrackFlag (state, tracks);

    state.post (Errands::SequencerTracks { tracks, kind });
    deliverPending();
}

void ParameterManager::notifySamplerPads (int padFlags, SamplerEvent kind)
{
    state.post (Errands::SamplerPads { padFlags, kind });
    deliverPending();
}

void ParameterManager::timerCallback (TimerId id)
{
    switch (id)
    {
        case TimerId::tempoRepeat: tempoKeys.repeatTimer(); break;
        case TimerId::hostSync: tempoKeys.checkHostSync(); break;
        case TimerId::nudge: tempoKeys.nudgeTimer(); break;
        case TimerId::ownerQuery: link.sendOwnerQuery(); break;
        case TimerId::resend: link.resendTimer(); break;
        case TimerId::errands: tidyUp(); break;
        // What is left are the gesture timers. They repeat until stopped, so the first tick stops
        // its own timer and closes the gesture.
        default: timers->stop (id); host.endParameterGesture (parameterOf (id));
    }

    deliverPending();
}

void ParameterManager::tidyUp()
{
    customizations.collect();
    link.releaseOrphanedKeys();
}
} // namespace tvl
