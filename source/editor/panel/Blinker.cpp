/*
 * Keeps the blinking controls together in one of two phases. The constructor gathers them and
 * starts the timer, whose ticks reach flipPhase. From there setBlinkPhase hands the new phase to
 * the controls that are not steady.
 */
#include "panel/Blinker.h"

namespace tvl
{
namespace
{
constexpr int phaseMs = 250;

void setBlinking (BlinkControlInterface& control, bool on)
{
    control.setBlinkState (on ? BlinkState::firstPhase : BlinkState::steady);
}
} // namespace

Blinker::Blinker (const PanelContext& context) : PanelContext (context)
{
    for (auto* control : controls)
        if (auto* blinker = dynamic_cast<BlinkControlInterface*> (control))
            blinkList.push_back (blinker);

    timers.start (TimerId::blink, phaseMs);
}

void Blinker::setBlinkState (Param id, bool on)
{
    // The restart brings the keys that already blink back to the first phase, which is where the
    // new one is about to start.
    if (on && isEffectButton (id))
        restartBlinkPhase();

    if (isEffectButton (id) || bankButtons.contains (id))
        setBlinking (controls.key (id), on);
}

void Blinker::setReleaseBlink (Param id, bool on)
{
    if (on)
        restartBlinkPhase();

    // A bank blinks by its own parameter and not by the flag; an effect key follows the flag.
    if (id == Param::overDub)
        setOverDubBlink (on);
    else
        setBlinkState (id, isEffectButton (id) ? on : state.isOn (id));
}

void Blinker::setOverDubBlink (bool on)
{
    const bool recording = state.isOn (Param::overDub);

    setBlinking (controls.key (Param::overDub), on && recording);
    controls.strip().setFlag (&WidgetKzoneControl::Flags::overdubOn, recording);
}

void Blinker::setTempoBlink (bool on)
{
    setBlinking (controls.tempoDigits(), on);
}

void Blinker::flipPhase()
{
    setBlinkPhase (phase == BlinkState::firstPhase ? BlinkState::secondPhase : BlinkState::firstPhase);
}

void Blinker::restartBlinkPhase()
{
    setBlinkPhase (BlinkState::firstPhase);
    timers.start (TimerId::blink, phaseMs);
}

void Blinker::setBlinkPhase (BlinkState newPhase)
{
    phase = newPhase;

    // A steady control is passed over, since a phase would set it blinking.
    for (auto* control : blinkList)
        if (control->getBlinkState() != BlinkState::steady)
            control->setBlinkState (phase);
}
} // namespace tvl
