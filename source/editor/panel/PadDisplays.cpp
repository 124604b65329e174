/*
 * Works out the lights of the track keys, the bank keys and the strip from the control state and
 * the masks in the exchange. Some lights are set on the controls at once, while others are posted
 * to the event queue. A hit or a loop's beat changes a pad for 75 ms, after which endPadFlash() or
 * endSamplerFlash() brings back the steady lights. While BankShift is on the pads stand for the
 * banks, so the recorder's and the sampler's updates pass them by.
 */
#include "panel/PadDisplays.h"

namespace tvl
{
using namespace Errands;
using Flags = WidgetKzoneControl::Flags;

namespace
{
constexpr int flashMs = 75;

bool hasTrack (int bits, Param track)
{
    return (bits & trackBitOf (track)) != 0;
}

LitMode litOrDim (bool lit)
{
    return lit ? LitMode::lit : LitMode::dim;
}
} // namespace

void PadDisplays::showTrack (Param id, bool on)
{
    const int bank = state.activeBank();
    // Bank 0 has no slots to look up, so its pads never count as empty. The other banks are
    // counted from 1 and the slots from 0: with bank 2 active, the row asked for is 1.
    const bool isEmpty =
        bank != 0 && padButtons.contains (id) && ! state.isSlotLoaded (bank - 1, padButtons.offsetOf (id));

    if (on || (id == Param::kick && isKickLooping()))
        controls.setLitMode (id, LitMode::lit);
    else
        controls.setLitMode (id, isEmpty ? LitMode::dim : LitMode::plain);
}

void PadDisplays::setBankLedState (Param id, LitMode mode)
{
    const int bank = bankButtons.offsetOf (id);

    controls.key (id).setEnabled (state.bankHasSamples (bank));
    controls.setLitMode (id, mode);

    // Under BankShift the pad at the same offset copies the bank's light, but knows only lit and
    // dim, so a plain bank gives a dim pad. Without BankShift, the blinking that it started is
    // ended instead.
    if (state.isOn (Param::bankShift))
        controls.setLitMode (padButtons[bank], litOrDim (mode == LitMode::lit));
    else
        blinker.setBlinkState (id, false);
}

//======================================================================================================================
// The pattern recorder.

void PadDisplays::setSequencerTrackFlags (int tracks, SequencerEvent kind)
{
    if (! manager.canEditSequencer())
        return;

    if (! state.isOn (Param::bankShift))
        updateSequencerPads (tracks, kind);

    // The strip follows the recorder even while BankShift has the pads. For trackEdited the number
    // is a parameter and not a step, so the step is taken from the exchange.
    if (kind == SequencerEvent::stepPlayed)
        showTouchRow (tracks);
    else if (kind == SequencerEvent::trackEdited)
        showTouchRow (state.exchange.currentPlayed);
}

void PadDisplays::updateSequencerPads (int tracks, SequencerEvent kind)
{
    switch (kind)
    {
        case SequencerEvent::overDubStarted: return showOverDubStart();
        case SequencerEvent::masksChanged: return refreshPadStates();
        case SequencerEvent::stepPlayed: return setPadFlags (tracks);
        case SequencerEvent::overDubStopped: return refreshPadLeds();
        case SequencerEvent::trackEdited:
            refreshPadStates();

            // Here the number holds the edited parameter. It has to be one of the track keys
            // before it can be turned into a mask bit.
            if (const auto edited = static_cast<Param> (tracks); trackButtons.contains (edited))
                setPadFlags (trackBitOf (edited));
    }
}

void PadDisplays::showOverDubStart()
{
    setAllTracks (LitMode::lit);
    events.postEvent (ParameterChanged { Param::kzoneDspPosition, noPad });
    controls.strip().setFlag (&Flags::overdubOn, true);
    // A flash that ended now would call refreshPadStates() and replace the lights just set.
    timers.stop (TimerId::padFlash);
}

/** A hit shows as a change, whatever the track's steady light is. */
void PadDisplays::setPadFlags (int tracks)
{
    const int playing = state.exchange.trackEnables, passing = state.exchange.outputMask;

    // Each hit key takes a light other than its steady one from refreshPadStates(): playing and
    // passing goes from lit to dim, playing but not passing from plain to lit, and not playing
    // from dim to plain.
    for (auto id : trackButtons)
        if (hasTrack (tracks, id))
            controls.setLitMode (id, hasTrack (playing, id) ? litOrDim (! hasTrack (passing, id)) : LitMode::plain);

    if ((tracks & ~StepBits::strip) != 0)
        timers.start (TimerId::padFlash, flashMs);
}

void PadDisplays::endPadFlash()
{
    // The mode may have changed since the flash began. Under BankShift the pads show the banks,
    // and without OverDub these masks no longer decide their lights.
    if (! state.isOn (Param::bankShift) && state.isOn (Param::overDub))
        refreshPadStates();
}

void PadDisplays::refreshPadStates()
{
    const int playing = state.exchange.trackEnables, passing = state.exchange.outputMask;

    for (auto id : trackButtons)
    {
        const auto whilePlaying = hasTrack (passing, id) ? LitMode::lit : LitMode::plain;
        controls.setLitMode (id, hasTrack (playing, id) ? whilePlaying : LitMode::dim);
    }

    timers.stop (TimerId::padFlash);
}

void PadDisplays::refreshPadLeds()
{
    // The keys get their lights back through posted events, so they change when the queue is
    // handled and not within this call.
    postSelectedTracks();
    controls.strip().setFlag (&Flags::overdubOn, false);
    controls.strip().setFlag (&Flags::touchRowMuted, false);
    postValue (Param::kzoneDspPosition);
    timers.stop (TimerId::padFlash);
}

void PadDisplays::showTouchRow (int step)
{
    controls.strip().setFlag (&Flags::touchRowMuted, (state.exchange.trackEnables & StepBits::padNumber) == 0);
    // A step that holds no pad gives noPad, so the strip does not go on showing the previous one.
    controls.showPad (StepBits::padOf (static_cast<StepWord> (step)).value_or (noPad));
}

//======================================================================================================================
// BankShift, which turns the four pads into the keys of the four banks.

void PadDisplays::setBankShiftState (bool held)
{
    // During a release the lights belong to the chase, which calls this again at its end with
    // BankShift's state at that moment.
    if (! manager.isNotReleasing())
        return;

    if (held)
        showBankShiftOn();
    else
        showBankShiftOff();
}

void PadDisplays::showBankShiftOn()
{
    controls.setLitMode (Param::roll, LitMode::dim);

    for (auto id : bankButtons)
    {
        blinker.setBlinkState (id, true);
        controls.setLitMode (padButtons[bankButtons.offsetOf (id)], litOrDim (state.isOn (id)));
    }
}

void PadDisplays::showBankShiftOff()
{
    // There is no test for a release here, because the chase calls this directly to take
    // BankShift's lights away while one is under way.
    const bool canEdit = manager.canEditSequencer();

    if (! canEdit)
        setAllTracks (LitMode::dim);
    else if (state.isOn (Param::overDub))
        refreshPadStates();
    else
        for (auto id : trackButtons)
            showTrack (id, state.sequencerFlag (id));

    for (auto id : bankButtons)
    {
        events.postEvent (ParameterChanged { id, canEdit ? state.value (id) : LedState::dim });
        events.postEvent (ButtonBlink { id, false });
    }
}

//======================================================================================================================
// The sampler's loops.

void PadDisplays::setSequencerState (int padFlags, SamplerEvent kind)
{
    // The pads are also left alone while K-ZONE is on but the pattern cannot be edited. With
    // K-ZONE off, the loops may still show.
    if (state.isOn (Param::bankShift) || (state.isOn (Param::kzone) && ! manager.canEditSequencer()))
        return;

    if (kind == SamplerEvent::loopBeat)
        setSequencerPadFlags (padFlags);
    else
        refreshSequencerPads();
}

void PadDisplays::setSequencerPadFlags (int padFlags)
{
    for (auto id : padButtons)
        if (hasTrack (padFlags, id))
            controls.setLitMode (id, LitMode::dim);

    // A beat that hits no pad has nothing to restore, so it neither starts the timer nor prolongs
    // a flash.
    if (padFlags != 0)
        timers.start (TimerId::samplerFlash, flashMs);
}

void PadDisplays::endSamplerFlash()
{
    if (! state.isOn (Param::bankShift))
        refreshSequencerPads();
}

/** While OverDub records, the pads go on showing the recorder's tracks, and a looping Kick lights only its own pad. */
void PadDisplays::refreshSequencerPads()
{
    if (! state.isOn (Param::overDub))
        for (auto id : padButtons)
            showTrack (id, state.sequencerFlag (id));
    else if (isKickLooping())
        controls.setLitMode (Param::kick, LitMode::lit);
    else
        refreshPadStates();

    // The steady lights are back, so a flash still pending has nothing left to do.
    timers.stop (TimerId::samplerFlash);
}

//======================================================================================================================
// Everything at once.

void PadDisplays::refreshOrReset()
{
    if (manager.canEditSequencer())
        refreshSequencerDisplay();
    else
        resetPadDisplays();
}

void PadDisplays::refreshSequencerDisplay()
{
    const bool recording = state.isOn (Param::overDub);
    // The strip's bits come from the step last played and all the other bits from the step last
    // read, joined into one step word.
    const int step = (state.exchange.currentPlayed & StepBits::strip) | (state.exchange.currentRead & ~StepBits::strip);

    if (! state.isOn (Param::bankShift))
    {
        if (! recording)
            postSelectedTracks();

        for (auto id : bankButtons)
            postValue (id);
    }

    if (recording)
    {
        // The order matters. The first call moves the strip to the step but also flashes its
        // tracks, and the second puts the steady lights back and stops the flash timer. The other
        // way round, the keys would be left in mid-flash.
        setSequencerTrackFlags (step, SequencerEvent::stepPlayed);
        setSequencerTrackFlags (step, SequencerEvent::masksChanged);
    }
    else
    {
        setSequencerTrackFlags (step, SequencerEvent::overDubStopped);
        // refreshPadLeds() posts this too, but it is not reached while BankShift is on, so the
        // strip's position is posted here in either case.
        postValue (Param::kzoneDspPosition);
    }

    // resetPadDisplays() sets this flag, and stopReleaseChase() reads it to learn that the pads
    // must be brought back.
    controls.strip().setFlag (&Flags::padsDimmed, false);

    for (auto id : { Param::kzoneTouch, Param::bankShift, Param::overDub, Param::hold })
        postValue (id);

    events.postEvent (Blink { Param::overDub, false });
}

void PadDisplays::resetPadDisplays()
{
    setAllTracks (LitMode::dim);
    controls.strip().setFlag (&Flags::padsDimmed, true);

    // A flash that ended now would light its pad again.
    timers.stop (TimerId::padFlash);
    timers.stop (TimerId::samplerFlash);

    for (auto id : bankButtons)
        events.postEvent (Led { id, LedState::dim });

    events.postEvent (Led { Param::kzoneDspPosition, noPad });
    events.postEvent (Led { Param::hold, LedState::dim });

    // Outside a release, OverDub blinks or goes dim according to its shadow value. During one it
    // goes dim and stops blinking whatever that value is.
    if (manager.isNotReleasing())
        return postLedState (Param::overDub);

    events.postEvent (Led { Param::overDub, LedState::dim });
    events.postEvent (Blink { Param::overDub, false });
}

void PadDisplays::postLedState (Param id)
{
    // The shadow value stands for what the key will be after the release: any value but 0 gives a
    // lit, blinking key, and 0 a dim, steady one.
    const bool survives = state[id].shadowValue != 0;

    events.postEvent (Led { id, survives ? LedState::lit : LedState::dim });
    events.postEvent (Blink { id, survives });
}

void PadDisplays::setAllTracks (LitMode mode)
{
    for (auto id : trackButtons)
        controls.setLitMode (id, mode);
}

void PadDisplays::postValue (Param id)
{
    events.postEvent (ParameterChanged { id, state.value (id) });
}

void PadDisplays::postSelectedTracks()
{
    for (auto id : trackButtons)
        events.postEvent (ParameterChanged { id, state.sequencerFlag (id) ? 1 : 0 });
}
} // namespace tvl
