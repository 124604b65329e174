/*
 * Keeps what sounds now apart from what is to remain once the release lever is back. SetPath calls
 * applyReleaseTargets just before it stores the lever's new position, then sends changes of the
 * other controls through applyValueWhileReleasing for as long as the lever is on.
 * releaseLeverReturned compares values with shadows and ends what has lost its shadow. All of this
 * works on the one ControlState that is passed in, which other threads may be changing too.
 */
#include "parameters/ReleaseShadow.h"

#include "parameters/BankEdits.h"
#include "parameters/Broadcasts.h"
#include "parameters/SetPath.h"

namespace tvl::ReleaseShadow
{
namespace
{
/** With the factory settings nothing survives. */
ReleaseTargets loadReleaseTargets (const ControlState& state)
{
    return state.isOn (Param::userSwitch)
               ? state.userReleaseTargets[static_cast<std::size_t> (state.selectedReleaseEffect())].load()
               : ReleaseTargets {};
}

// Clears the shadow and leaves the value, so the effect sounds on until releaseLeverReturned finds
// no shadow in the family.
void endWithRelease (ControlState& state, ParamRange family)
{
    if (const auto running = state.findOn (family))
        state[*running].shadowValue = 0;
}

/** Switching on acts at once. Switching off waits for the lever, unless the button is marked. */
void applyEffectButton (ControlState& state, Param id, int value, bool requested)
{
    auto& element = state[id];
    // Must be taken before the shadow is written below. A press at value 1 and shadow 0 counts as
    // a change, so pressing a running button again during a release lets it outlive the lever.
    const bool shadowChanges = value != element.shadowValue;

    if (value != 0 && shadowChanges)
    {
        GroupRules::switchOffOthersMarked (state, id);
        element.setValueAndShadow (value);
    }
    else if (value == 0 && (shadowChanges || state.isOn (id)) && element.restoreMark.exchange (false))
    {
        // The mark is tested last and cleared by the test, so a call that finds nothing to switch
        // off leaves it in place. Without a mark the value stays as it is and the shadow alone
        // goes to 0.
        element.setValue (0);
    }

    element.shadowValue = value;

    if (shadowChanges)
        Broadcasts::broadcastLedState (state, id, value, requested);
}

/** OverDub has a shadow only while K-ZONE runs through the release effect. */
void applyOverDub (ControlState& state, int value, bool requested)
{
    const bool shadowed = state.isOn (Param::kzone);

    if (shadowed && state[Param::overDub].shadowValue.exchange (value) != value)
        Broadcasts::broadcastLedState (state, Param::overDub, value, requested);

    // With K-ZONE on, switching off ends here with the shadow at 0; the value follows in endKzone.
    if (value == state.value (Param::overDub) || (shadowed && value == 0))
        return;

    const auto edge = GroupRules::applyGroupRules (state, Param::overDub, value);
    state[Param::overDub].setValue (value, edge);

    if (shadowed)
        Broadcasts::broadcastLedState (state, Param::overDub, value, requested);
    else if (! state.releaseActive)
        Broadcasts::broadcastParameter (state, Param::overDub, value, requested);
}

void applyOtherControl (ControlState& state, Param id, int value, bool requested)
{
    if (value == state.value (id))
        return;

    // markChanged and the group rules compare with the old value, so both come before the new one
    // is stored, and the store needs the edge that the rules return.
    SetPath::markChanged (state, id, value);
    const auto edge = GroupRules::applyGroupRules (state, id, value);
    state[id].setValueAndShadow (value, edge);
    Broadcasts::broadcastLedState (state, id, value, requested);
}

void endKzone (ControlState& state, GroupRules::Delivery delivery)
{
    // A touched strip or a shadow on OverDub puts the end off, and a later call can still carry it
    // out.
    if (! state.isOn (Param::kzone) || state.isOn (Param::kzoneTouch) || state[Param::overDub].shadowValue != 0)
        return;

    if (state.isOn (Param::overDub))
        GroupRules::switchOff (state, Param::overDub, delivery);
    else
        GroupRules::clearStripPosition (state);

    BankEdits::stopLoops (state);
    state.requests.forcedTriggerMode = ForcedTrigger::allTracks;
}
} // namespace

void applyReleaseTargets (ControlState& state)
{
    state.releaseActive = true;
    const auto survives = loadReleaseTargets (state);

    if (! survives.isolate)
        endWithRelease (state, isolateButtons);

    if (! survives.scene)
        endWithRelease (state, sceneButtons);

    // OverDub's shadow doubles as the mark that K-ZONE is to survive, so it can be 1 while OverDub
    // itself is off.
    state[Param::overDub].shadowValue = survives.kzone ? 1 : 0;
}

void applyValueWhileReleasing (ControlState& state, Param id, int value, bool requested)
{
    auto& element = state[id];
    const bool overDubActsAtOnce = id == Param::overDub && ! state.isOn (Param::kzone);

    // Comes before the value and shadow change below, or there would be no difference left to
    // send.
    if ((overDubActsAtOnce && element.differsFrom (value, false)) || element.differsFrom (value, true))
        state.sendParameterToDevice (id, value);

    if (isEffectButton (id))
        applyEffectButton (state, id, value, requested);
    else if (id == Param::overDub)
        applyOverDub (state, value, requested);
    else
        applyOtherControl (state, id, value, requested);
}

void releaseLeverReturned (ControlState& state, GroupRules::Delivery delivery)
{
    for (auto family : { isolateButtons, sceneButtons })
        if (const auto running = state.findOn (family); running && ! state.findShadowOn (family))
            GroupRules::switchOff (state, *running, delivery);

    endKzone (state, delivery);

    // The block has the last word on a release. An OverDub that outlives it must not be ended by its shadow later.
    if (delivery == GroupRules::Delivery::atOnce && ! state.isOn (Param::releaseLever))
        state[Param::overDub].shadowValue = state.value (Param::overDub);
}
} // namespace tvl::ReleaseShadow
