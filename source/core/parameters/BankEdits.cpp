#include "parameters/BankEdits.h"

#include "parameters/Broadcasts.h"
#include "parameters/GroupRules.h"
#include "parameters/SetPath.h"

namespace tvl::BankEdits
{
namespace
{
void postLoopsChanged (ControlState& state)
{
    state.post (Errands::SamplerPads { 0, SamplerEvent::loopsChanged });
}

/** With BankShift held, the four pads toggle the four banks and Roll returns to the drums. */
std::optional<TvlMessage> resolveBankEdit (const ControlState& state, Param track)
{
    if (track == Param::roll)
    {
        const auto active = state.findOn (bankButtons);
        return active ? std::optional (TvlMessage { *active, 0 }) : std::nullopt;
    }

    const int bank = padButtons.offsetOf (track);
    return TvlMessage { bankButtons[bank], ! state.isOn (bankButtons[bank]) && state.bankHasSamples (bank) ? 1 : 0 };
}

void makeWayForBank (ControlState& state, Param bankButton)
{
    const auto active = GroupRules::findActiveInGroup (state, bankButton);

    if (! active)
        return;

    state.bankOffByShift = true;
    state[*active].changed = false;
    SetPath::setParameter (state, *active, 0);
    SetPath::acknowledge (state, *active);
    state.post (Errands::ReportToHost { *active, 0 });
}

void selectSequencerTrack (ControlState& state, Param selected)
{
    const int previous = state.selectedTracks.exchange (trackBitOf (selected));

    if (state.isOn (Param::overDub))
        return;

    const auto broadcast =
        state.isOn (Param::releaseLever) ? Broadcasts::broadcastLedState : Broadcasts::broadcastParameter;

    for (auto track : trackButtons)
        if (track != selected && (previous & trackBitOf (track)) != 0)
            broadcast (state, track, 0, false);
}

bool playsLoop (const ControlState& state, Param track)
{
    const int bank = state.activeBank();
    return padButtons.contains (track) && bank != 0 && ! state.isOn (Param::overDub)
           && state.isSlotSynced (bank - 1, padButtons.offsetOf (track));
}
} // namespace

bool handleBankShift (ControlState& state, Param id, int value)
{
    if (! trackButtons.contains (id) || ! state.isOn (Param::bankShift))
        return false;

    state[id].setValueAndShadow (value);

    if (const auto edit = value != 0 ? resolveBankEdit (state, id) : TvlMessage { id, 0 })
    {
        makeWayForBank (state, edit->parameterId);
        state[edit->parameterId].changed = true;

        // Without the message no bank follows, and the loops would wait for one for ever.
        if (! state.post (*edit))
            state.bankOffByShift = false;
    }

    return true;
}

bool handleOverDubEdit (ControlState& state, Param id, int value)
{
    if (! trackButtons.contains (id) || value == 0 || ! state.isOn (Param::overDub) || ! state.isOn (Param::kzoneTouch))
        return false;

    state[id].setValueAndShadow (value);
    state.exchange.outputMask ^= trackBitOf (id);
    state.post (Errands::SequencerTracks { 0, SequencerEvent::masksChanged });
    return true;
}

Edge bankEditButton (ControlState& state, Param track)
{
    if (! playsLoop (state, track))
    {
        selectSequencerTrack (state, track);
        return Edge::switchedOn;
    }

    const auto pad = static_cast<std::size_t> (padButtons.offsetOf (track));

    if (state.exchange.bankEditFlags[pad].exchange (false))
    {
        state.requests.forcedTriggerMode = ForcedTrigger::kickOnly;
        return Edge::none;
    }

    state.requests.laneStartRequests[pad] = true;
    selectSequencerTrack (state, track);

    // A quantised loop is started by its lane, on the grid.
    if (state.isOn (Param::quantize))
        return Edge::none;

    state.exchange.bankEditFlags[pad] = true;
    return Edge::switchedOn;
}

void selectBank (ControlState& state, Param bankButton)
{
    const int bank = bankButtons.offsetOf (bankButton);

    for (int pad = 0; pad < numPads; ++pad)
        if (! state.isSlotSynced (bank, pad))
            state.exchange.bankEditFlags[static_cast<std::size_t> (pad)] = false;

    if (! state.isSlotSynced (bank, 0))
        postLoopsChanged (state);
}

void flushBankEdits (ControlState& state)
{
    // The buttons are read one by one while other threads may be moving from bank to bank, so finding all four off
    // proves that no bank is active only if no bank was being switched on as the look began, and none began to be
    // before it ended. The flags that make way for a bank are raised before the old one goes off: they come after.
    const auto switchesBegun = state.bankSwitchesBegun.load();

    if (state.bankOffByGroup != 0 || state.activeBank() != 0 || state.bankOffByToggle || state.bankOffByShift)
        return;

    if (state.bankSwitchesBegun != switchesBegun)
        return;

    for (auto& looping : state.exchange.bankEditFlags)
        if (looping.exchange (false))
            postLoopsChanged (state);
}

void stopLoops (ControlState& state)
{
    for (auto& looping : state.exchange.bankEditFlags)
        looping = false;
}

void selectTrackFlag (ControlState& state, int stepBits)
{
    for (int offset = trackButtons.size(); --offset >= 0;)
    {
        if (const auto bit = trackBitOf (trackButtons[offset]); (stepBits & bit) != 0)
        {
            state.selectedTracks = bit;
            return;
        }
    }
}

void sequencerEditPressed (ControlState& state, SequencerKey key)
{
    const bool isTrack = trackButtons.contains (key.target);
    const auto bits = isTrack ? trackBitOf (key.target) : StepBits::strip;

    if (! key.mutes)
    {
        state.requests.padsToClear |= bits;

        if (key.target == Param::roll)
            state.requests.rollReleaseRequest = true;

        return;
    }

    state.exchange.trackEnables ^= bits;

    if (isTrack && ! state.isOn (Param::overDub))
        selectSequencerTrack (state, key.target);

    Broadcasts::broadcastParameter (state, key.target, 1);
}
} // namespace tvl::BankEdits
