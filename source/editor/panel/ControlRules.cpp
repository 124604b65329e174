/*
 * Applies events and timer ticks to the controls. setControlState picks the kind of control by the
 * group that the id belongs to, sets it without notification where the control offers that, and
 * then refreshes the texts. Led events enter through setLedState, which treats a few ids specially
 * and passes the others on to setControlState. Work on pads, blinking and the release chase is
 * left to the helper objects. An event that arises here is posted to the queue and not applied on
 * the spot.
 */
#include "panel/ControlRules.h"

#include "widgets/WidgetLevelMeter.h"
#include "widgets/WidgetSceneLedOpacity.h"

namespace tvl
{
using Flags = WidgetKzoneControl::Flags;

namespace
{
// A running scene key in this range gives the scene LED colourA, and any other gives it colourB.
constexpr ParamRange upperSceneArc { Param::bpfEcho, Param::reverbUp };

/** A key's value doubles as its light, and a release adds the dim one. */
LitMode litModeOf (int value)
{
    // Tested first because the line below only tells zero from not zero and would lose the dim
    // look.
    if (value == LedState::dim)
        return LitMode::dim;

    return value != 0 ? LitMode::lit : LitMode::plain;
}

void showLevel (WidgetLevelMeter& meter, int level)
{
    if (level != meter.getLevel())
        meter.setLevel (level);
}
} // namespace

void ControlRules::apply (Errands::CustomizeLoaded)
{
    pads.refreshOrReset();
    captions.refreshAllTexts();
}

void ControlRules::timerCallback (TimerId id)
{
    switch (id)
    {
        case TimerId::blink: return blinker.flipPhase();
        case TimerId::releaseChase: return chase.stepReleaseChase();
        case TimerId::padFlash: return pads.endPadFlash();
        case TimerId::samplerFlash: return pads.endSamplerFlash();
        case TimerId::inputMeterPeakHold:
        case TimerId::inputMeterDecay:
        case TimerId::outputMeterPeakHold:
        case TimerId::outputMeterDecay: return controls.tickMeter (id);
        default: return;
    }
}

void ControlRules::setControlState (Param id, int value)
{
    const bool on = value != 0;

    // The first match decides. The bank keys are asked about before the latching keys, so a bank's
    // light goes through the pads even if its id is in both groups.
    if (isBoundIn (knobs, id))
        controls.knob (id).setValue (value, juce::dontSendNotification);
    else if (bankButtons.contains (id))
        pads.setBankLedState (id, litModeOf (value));
    else if (isBoundIn (latchingKeys, id))
        setKeyState (id, value);
    else if (trackButtons.contains (id))
        pads.showTrack (id, on);
    else if (isBoundIn (momentaryKeys, id))
        controls.get<juce::Button> (id).setToggleState (on, juce::dontSendNotification);
    else if (id == Param::nudgePlus || id == Param::nudgeMinus)
        setNudgeState (id, on);
    else if (isSlideSwitch (id))
        setSlideSwitchState (id, on);
    else if (id == Param::releaseLever)
        controls.lever().setPosition (value, juce::dontSendNotification);
    else if (id == Param::kzoneTouch)
        controls.strip().setFlag (&Flags::touched, on);
    else if (id == Param::kzoneDspPosition)
        controls.showPad (value);

    // The texts are worked out from the state and not from the value passed in, and this runs even
    // for an id that matched no branch.
    captions.refreshTextsOf (id);
}

void ControlRules::setKeyState (Param id, int value)
{
    controls.setLitMode (id, litModeOf (value));

    if (sceneButtons.contains (id))
        updateSceneLedMode();
    else if (id == Param::hold)
        controls.strip().setFlag (&Flags::holdOn, value != 0);
    else if (id == Param::overDub)
        for (auto editKey : editButtons)
            controls.key (editKey).setEnabled (value != 0);
}

void ControlRules::setNudgeState (Param id, bool pressed)
{
    using enum WidgetSeesawButton::Side;
    const bool isPlus = id == Param::nudgePlus;
    const auto side = isPlus ? right : left;

    // When one side takes over from the other, the release of the first may arrive after the press
    // of the second. If plus goes off while minus is on, the rocker must stay pressed on minus.
    if (! pressed && state.isOn (isPlus ? Param::nudgeMinus : Param::nudgePlus))
        return;

    controls.nudgeRocker().setPressedSide (pressed ? side : none);
    controls.nudgeRocker().setToggleState (pressed, juce::dontSendNotification);
}

void ControlRules::setSlideSwitchState (Param id, bool on)
{
    // Each position of a slide switch is a parameter of its own. Only the one that goes on says
    // where the knob belongs, so the one that goes off is ignored.
    if (! on)
        return;

    const bool isRelease = releaseSwitch.contains (id);

    controls.slideSwitch (isRelease ? Control::releaseSwitch : Control::settingSwitch)
        .setPosition ((isRelease ? releaseSwitch : settingSwitch).offsetOf (id), juce::dontSendNotification);
}

void ControlRules::updateSceneLedMode()
{
    using enum WidgetSceneLedOpacity::LedState;
    constexpr int glowLevel = 1;

    auto& led = controls.get<WidgetSceneLedOpacity> (Control::sceneLed);
    const auto running = state.findOn (sceneButtons);

    // This sets the level for a scene that starts or stops; a later sceneLed display value
    // replaces it.
    led.setLevel (running ? glowLevel : 0);

    if (running)
        led.setLedState (upperSceneArc.contains (*running) ? colourA : colourB);
    else
        led.setLedState (off);
}

void ControlRules::setLedState (Param id, int ledState)
{
    // The state that comes with kzone is not used, because the pads work out their look afresh.
    if (id == Param::kzone)
        pads.refreshOrReset();
    else if (id == Param::overDub)
        controls.setLitMode (id, state.isOn (id) ? litModeOf (ledState) : LitMode::dim);
    else if (id == Param::kzoneTouch)
        setKzoneTouchState (ledState != 0);
    else
        setControlState (id, ledState);
}

/** A finger on the strip saves the recording from the release, so OverDub blinks for as long as it is there. */
void ControlRules::setKzoneTouchState (bool touched)
{
    // A touch counts only while OverDub is on. A lift passes even when OverDub has gone off in the
    // meantime, so that the blinking it began is ended.
    if (state[Param::overDub].shadowValue != 0 || (touched && ! state.isOn (Param::overDub)))
        return;

    // Both wait behind the events that are queued already, and the queue keeps their order: the
    // light is set before the blinking starts or stops.
    events.postEvent (Errands::Led { Param::overDub, LedState::dim });
    events.postEvent (Errands::Blink { Param::overDub, touched });
}

void ControlRules::setDisplayValue (Display id, int value)
{
    switch (id)
    {
        case Display::inputLevelMeter: return showLevel (controls.get<WidgetLevelMeter> (Control::inLevelMeter), value);
        case Display::outputLevelMeter:
            return showLevel (controls.get<WidgetLevelMeter> (Control::outLevelMeter), value);
        case Display::sceneLed: return controls.get<WidgetSceneLedOpacity> (Control::sceneLed).setLevel (value);
        case Display::releaseLed: return chase.showLeverPosition (value);
        case Display::sevenSegments:
            // A value outside the range of the digits is dropped, and they go on showing the last
            // one.
            if (WidgetBlinkDigits::minValue <= value && value <= WidgetBlinkDigits::maxValue)
                controls.tempoDigits().setValue (value);
    }
}
} // namespace tvl
