#include "parameters/SetPath.h"

#include "parameters/BankEdits.h"
#include "parameters/Broadcasts.h"
#include "parameters/GroupRules.h"
#include "parameters/ReleaseShadow.h"
#include "parameters/Tempo.h"

namespace tvl::SetPath
{
namespace
{
/** These make a sound of their own, which a host that chases its automation while stopped must not set off. */
constexpr ParamSet mutedWhileHostIsStopped { Param::kick,          Param::snare,      Param::clap, Param::hihat,
                                             Param::kzonePosition, Param::kzoneTouch, Param::noise };

bool isRefused (const ControlState& state, Param id, int value)
{
    if (id == Param::kzoneDspPosition)
        return value != state.value (id) && state.findOn (editButtons).has_value();

    return id == Param::hold && value != 0 && state.isOn (Param::overDub);
}

void applyValue (ControlState& state, Param id, int value, bool requested)
{
    if (state[id].differsFrom (value, false))
        state.sendParameterToDevice (id, value);

    if (value == state.value (id))
        return;

    markChanged (state, id, value);
    const auto edge = GroupRules::applyGroupRules (state, id, value);
    state[id].setValueAndShadow (value, edge);
    Broadcasts::broadcastParameter (state, id, value, requested);
}
} // namespace

// NOLINTNEXTLINE(misc-no-recursion): the host's strip is passed on once, as the engine's position.
void setParameter (ControlState& state, Param id, int value, bool fromHost)
{
    if (fromHost && ! state.exchange.hostIsPlaying && mutedWhileHostIsStopped.contains (id))
        return;

    // A slide switch always stands at one of its positions. The host can move it to another, but not switch it off.
    if (fromHost && isSlideSwitch (id) && value == 0 && state.isOn (id))
        return;

    if (id == Param::kzonePosition)
        return setParameter (state, Param::kzoneDspPosition, value - 1, true);

    if (value != state.value (id))
    {
        if (BankEdits::handleBankShift (state, id, value) || BankEdits::handleOverDubEdit (state, id, value))
            return;

        Tempo::handleNudge (state, id, value);
    }

    if (isRefused (state, id, value))
        return;

    auto& element = state[id];
    const bool requested = element.grantRequest (value);

    // The panel has moved the knob away from the unit's, which has to catch up again.
    if (requested)
        element.pickedUp = false;

    if (fromHost && infoOf (id).contains (value))
        element.changed = true;

    const int bankChange = value != 0 && bankButtons.contains (id) ? 1 : 0;
    state.bankOffByGroup += bankChange;
    state.bankSwitchesBegun += static_cast<std::uint32_t> (bankChange);

    if (state.isOn (Param::releaseLever) && id != Param::releaseLever)
        ReleaseShadow::applyValueWhileReleasing (state, id, value, requested);
    else
        applyValue (state, id, value, requested);

    if (value != 0)
        GroupRules::settleRace (state, id);

    state.bankOffByGroup -= bankChange;
    BankEdits::flushBankEdits (state);
}

void markChanged (ControlState& state, Param id, int value)
{
    if (id == Param::autoTempo && value != 0)
        state.taps.forget();
    else if (id == Param::tap && value != 0 && ! Tempo::isNudging (state))
        Tempo::tapTempo (state);
    else if (id == Param::releaseLever && value == 0)
        state.releaseActive = false;
    else if (id == Param::releaseLever && ! state.isOn (id))
        ReleaseShadow::applyReleaseTargets (state);
}

void acknowledge (ControlState& state, Param id)
{
    state[id == Param::kzonePosition ? Param::kzoneDspPosition : id].changed = true;
}
} // namespace tvl::SetPath
