/*
 * Turns a change of a control into errands for the listeners, which are queued in the ControlState
 * rather than delivered on the spot. broadcastParameter sorts the control into a family with its
 * own kind of news: what the tracks and the strip report depends on OverDub, and the banks stay
 * quiet while releaseActive is set. broadcastLedState stands in front of it during a release and
 * shows an effect's shadow value instead of its value. broadcastAll walks the parameters and
 * displays and repeats how they stand now.
 */
#include "parameters/Broadcasts.h"

namespace tvl::Broadcasts
{
using namespace Errands;

namespace
{
/** The controls that the panel moves itself, under the mouse. */
constexpr ParamSet movedByHand { Param::tap,   Param::nudgePlus, Param::nudgeMinus,  Param::isoLow, Param::isoMid,
                                 Param::isoHi, Param::bankShift, Param::kzoneLevel,  Param::pitch,  Param::sceneVolume,
                                 Param::sub1,  Param::sub2,      Param::releaseLever };

void broadcastButton (ControlState& state, Param id, bool on)
{
    state.post (ParameterChanged { id, on ? 1 : 0 });
    state.post (ButtonBlink { id, on });
}

void broadcastHandControl (ControlState& state, Param id, int value, bool requested)
{
    // Only the plain echo is left out for a requested change; the bank shift and the release LED
    // below are reported either way.
    if (! requested)
        state.post (ParameterChanged { id, value });

    if (id == Param::bankShift)
        state.post (BankShift { value });
    else if (id == Param::releaseLever)
        state.setDisplayValue (Display::releaseLed, value);
}

// With OverDub off, the button shows whether its track is selected for the strip, whatever its own
// value is. With OverDub on, only the press is news and letting go posts nothing.
void broadcastTrack (ControlState& state, Param id, bool pressed)
{
    if (! state.isOn (Param::overDub))
        broadcastButton (state, id, state.sequencerFlag (id));
    else if (pressed)
        state.post (SequencerTracks { indexOf (id), SequencerEvent::trackEdited });
}

void broadcastTouch (ControlState& state, int value)
{
    // With OverDub on, lifting the finger counts as an edit only while Delete or Mute is on; a
    // touch always does.
    if (! state.isOn (Param::overDub))
        state.post (ParameterChanged { Param::kzoneTouch, value });
    else if (value != 0 || state.findOn (editButtons))
        state.post (SequencerTracks { indexOf (Param::kzoneTouch), SequencerEvent::trackEdited });
}

void broadcastOverDub (ControlState& state, bool on)
{
    state.post (SequencerTracks { 0, on ? SequencerEvent::overDubStarted : SequencerEvent::overDubStopped });
    broadcastButton (state, Param::overDub, on);
}

void broadcastBank (ControlState& state, Param id, int value)
{
    if (state.releaseActive)
        return;

    state.post (ParameterChanged { id, value });
    state.post (BankShift { state.value (Param::bankShift) });
}

// Goes by the shadow value, so an effect that is silent now but due to return shows as lit and
// blinks.
void broadcastShadow (ControlState& state, Param id)
{
    const bool lit = state[id].shadowValue != 0;
    state.post (Led { id, lit ? LedState::lit : LedState::dim });
    state.post (Blink { id, lit });
}
} // namespace

void broadcastParameter (ControlState& state, Param id, int value, bool requested)
{
    if (movedByHand.contains (id))
        broadcastHandControl (state, id, value, requested);
    else if (trackButtons.contains (id))
        broadcastTrack (state, id, value != 0);
    else if (bankButtons.contains (id))
        broadcastBank (state, id, value);
    else if (id == Param::overDub)
        broadcastOverDub (state, value != 0);
    else if (id == Param::kzoneTouch)
        broadcastTouch (state, value);
    else if (id == Param::kzoneDspPosition)
    {
        if (! state.isOn (Param::overDub))
            state.post (ParameterChanged { id, value });
    }
    else if (id == Param::hold || releaseSwitch.contains (id))
        state.post (ParameterChanged { id, value });
    else
        broadcastButton (state, id, value != 0);
}

void broadcastLedState (ControlState& state, Param id, int value, bool requested)
{
    // While the chase of lights runs, the buttons are its own. K-ZONE's take part only if it feeds the effects.
    const bool chasing = state.releaseActive;
    const bool kzoneIsReleased = state.isOn (Param::kzone);

    if (isEffectButton (id) || id == Param::overDub)
    {
        // OverDub's light follows its shadow only while K-ZONE is on; otherwise nothing is posted
        // for it here.
        if (! chasing && (id != Param::overDub || kzoneIsReleased))
            broadcastShadow (state, id);
    }
    else if (trackButtons.contains (id) || id == Param::hold)
    {
        if (! chasing && ! kzoneIsReleased)
            broadcastParameter (state, id, value, requested);
    }
    else
    {
        if (! isSlideSwitch (id))
            broadcastParameter (state, id, value, requested);

        if (isSlideSwitch (id) || id == Param::kzone)
            state.post (Led { id, value });
    }
}

void broadcastAll (ControlState& state, Extent extent)
{
    for (auto id : allParams)
    {
        const int value = state.value (id);

        // A resting strip is noPad, which is -1 and passes as non-zero, so its position goes out
        // to a panel that starts dark as well.
        if (value != 0 || extent == Extent::everything)
            state.post (ParameterChanged { id, value });

        if (isEffectButton (id) && (value != 0 || extent == Extent::everything))
            state.post (ButtonBlink { id, value != 0 });

        // These have more to tell than their value: a track that is not pressed may still be
        // selected, and broadcastTrack reports that.
        if (bankButtons.contains (id) || trackButtons.contains (id) || id == Param::bankShift || id == Param::overDub)
            broadcastParameter (state, id, value);
    }

    for (int index = 0; index < numDisplays; ++index)
        if (const int value = state.displayValues[static_cast<std::size_t> (index)];
            value != 0 || extent == Extent::everything)
            state.post (DisplayChanged { static_cast<Display> (index), value });
}
} // namespace tvl::Broadcasts
