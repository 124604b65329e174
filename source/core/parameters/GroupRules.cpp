/*
 * Works out what a change of one control does to the others. applyGroupRules is the way in: it
 * splits the change into switching on or off, carries out the side effects and returns the edge
 * for the audio thread. Other buttons go off through SetPath::setParameter or, where the caller
 * chooses viaMessage, through a message handled later. Loops and pattern edits are left to
 * BankEdits.
 */
#include "parameters/GroupRules.h"

#include "parameters/BankEdits.h"
#include "parameters/SetPath.h"
#include "parameters/Tempo.h"

namespace tvl::GroupRules
{
namespace
{
// The tracks, Hold and OverDub belong to no group, so the functions built on this leave their
// neighbours alone.
std::optional<ParamRange> groupOf (Param id)
{
    for (auto group : { isolateButtons, sceneButtons, releaseSwitch, settingSwitch, bankButtons, editButtons })
        if (group.contains (id))
            return group;

    return std::nullopt;
}

// Each member is tested as the loop reaches it, so one that an earlier action has already switched
// off is skipped.
template <typename Action>
void forOthersThatAreOn (const ControlState& state, Param id, Action action)
{
    if (const auto group = groupOf (id))
        for (auto member : *group)
            if (member != id && state.isOn (member))
                action (member);
}

void endOverDub (ControlState& state)
{
    std::optional<Param> selected;

    // The loop runs to the end, so the last selected track wins: with Roll and Snare selected,
    // Snare is lit.
    for (auto track : trackButtons)
        if (state.sequencerFlag (track))
            selected = track;

    if (selected)
        state.post (Errands::LightTrack { *selected });

    state.requests.forcedTriggerMode = ForcedTrigger::mutedTracks;
}

Edge switchedOn (ControlState& state, Param id)
{
    switchOffOthers (state, id);

    // Only a track button can change the edge, because bankEditButton decides whether the press is
    // heard as a hit. Hold without a finger on the strip drops a position left over there.
    if (id == Param::tap)
        releaseAutoButton (state, Delivery::atOnce);
    else if (id == Param::overDub)
        releaseHoldButtons (state, Delivery::atOnce);
    else if (id == Param::hold && ! state.isOn (Param::kzoneTouch) && state.value (Param::kzoneDspPosition) != noPad)
        clearStripPosition (state);
    else if (bankButtons.contains (id))
        BankEdits::selectBank (state, id);
    else if (trackButtons.contains (id))
        return BankEdits::bankEditButton (state, id);

    return Edge::switchedOn;
}

Edge switchedOff (ControlState& state, Param id)
{
    // The strip keeps its pad for as long as a finger or Hold is on it.
    if ((id == Param::hold && ! state.isOn (Param::kzoneTouch))
        || (id == Param::kzoneTouch && ! state.isOn (Param::hold)))
        clearStripPosition (state);
    else if (id == Param::overDub)
        endOverDub (state);

    return Edge::switchedOff;
}
} // namespace

void switchOff (ControlState& state, Param id, Delivery delivery)
{
    if (delivery == Delivery::viaMessage)
        state.post (TvlMessage { id, 0 });
    else
        SetPath::setParameter (state, id, 0);
}

Edge applyGroupRules (ControlState& state, Param id, int value)
{
    // Every move along the strip is a new start, also onto its first pad.
    if (id == Param::kzoneDspPosition)
        return Edge::switchedOn;

    // The strip had to be dealt with first: its first pad is 0, which would count as switching off
    // here.
    return value != 0 ? switchedOn (state, id) : switchedOff (state, id);
}

std::optional<Param> findActiveInGroup (const ControlState& state, Param id)
{
    const auto group = groupOf (id);

    if (! group || editButtons.contains (id))
        return std::nullopt;

    const auto active = state.findOn (*group);
    // Relies on at most one member being on, as only the first one found is compared with the
    // button.
    return active == id ? std::nullopt : active;
}

void switchOffOthers (ControlState& state, Param id)
{
    forOthersThatAreOn (state, id, [&] (Param member) { SetPath::setParameter (state, member, 0); });
}

void switchOffOthersMarked (ControlState& state, Param id)
{
    forOthersThatAreOn (state, id,
                        [&] (Param member)
                        {
                            // The mark is set first, so that it already stands while SetPath works
                            // through the change.
                            state[member].restoreMark = true;
                            SetPath::setParameter (state, member, 0);
                        });
}

void settleRace (ControlState& state, Param id)
{
    // The button only picks the group. Both threads keep the lowest member that is on, not their
    // own: if Bank 2 and Bank 3 collide, both keep Bank 2. If each kept its own, the two could
    // switch each other off.
    if (const auto group = groupOf (id))
        if (const auto first = state.findOn (*group))
            (state.isOn (Param::releaseLever) ? switchOffOthersMarked : switchOffOthers) (state, *first);
}

void releaseAutoButton (ControlState& state, Delivery delivery)
{
    // Auto stays on during a nudge.
    if (! state.isOn (Param::autoTempo) || Tempo::isNudging (state))
        return;

    state.sendParameterToDevice (Param::autoTempo, 0);
    switchOff (state, Param::autoTempo, delivery);
}

void releaseHoldButtons (ControlState& state, Delivery delivery)
{
    if (state.isOn (Param::hold))
        state.sendParameterToDevice (Param::hold, 0);

    for (auto id : { Param::hold, Param::deleteButton, Param::muteButton })
        if (state.isOn (id))
            switchOff (state, id, delivery);

    // Loops are stopped even if none of the three buttons was on.
    BankEdits::stopLoops (state);
}

void clearStripPosition (ControlState& state)
{
    // Written straight to the element, as applyGroupRules would take any move of the strip for a
    // new start. The host's position follows by itself, since value() derives it from this one.
    state[Param::kzoneDspPosition].setValueAndShadow (noPad);
    state.post (Errands::ParameterChanged { Param::kzoneDspPosition, noPad });
}
} // namespace tvl::GroupRules
