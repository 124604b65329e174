#include "panel/Gestures.h"

namespace tvl
{
Gestures::Gestures (const PanelContext& context, ParameterManager::Host& hostToTell, const Captions& captionsToRefresh)
    : PanelContext (context), host (hostToTell), captions (captionsToRefresh)
{
    connectKeys();

    for (auto binding : knobs)
        connectKnob (binding.id);

    for (auto control : { Control::settingSwitch, Control::releaseSwitch })
        controls.slideSwitch (control).addListener (this);

    controls.strip().addListener (this);
    controls.lever().addListener (this);
    liftFromPad();
}

Gestures::~Gestures()
{
    disconnect();

    if (held.contains (Param::kzoneTouch))
        liftFromPad();

    for (auto id : hostParams)
        pressMomentary (id, false);

    for (auto binding : knobs)
        host.endParameterGesture (binding.id);
}

void Gestures::connectKeys()
{
    for (auto binding : latchingKeys)
        controls.key (binding.id).onClick = [this, binding] { manager.toggleButton (binding.id); };

    for (auto binding : momentaryKeys)
    {
        auto& key = controls.get<juce::Button> (binding.id);
        key.onStateChange = [this, binding, &key] { pressMomentary (binding.id, key.isDown()); };
    }

    controls.nudgeRocker().onStateChange = [this] { nudgeRockerMoved(); };
}

void Gestures::connectKnob (Param id)
{
    auto& knob = controls.knob (id);

    knob.onDragStart = [this, id] { host.beginParameterGesture (id); };
    knob.onValueChange = [this, id, &knob] { move (id, static_cast<int> (knob.getValue())); };
    knob.onDragEnd = [this, id] { host.endParameterGesture (id); };
}

/** The controls outlive this object, and one that is deleted under the mouse still reports it. */
void Gestures::disconnect()
{
    for (auto* control : controls)
    {
        if (auto* button = dynamic_cast<juce::Button*> (control))
            button->onClick = button->onStateChange = nullptr;
        else if (auto* knob = dynamic_cast<juce::Slider*> (control))
            knob->onDragStart = knob->onValueChange = knob->onDragEnd = nullptr;
    }

    for (auto control : { Control::settingSwitch, Control::releaseSwitch })
        controls.slideSwitch (control).removeListener (this);

    controls.strip().removeListener (this);
    controls.lever().removeListener (this);
}

/** A key also reports the mouse passing over it, which is neither a press nor a release. */
void Gestures::pressMomentary (Param id, bool down)
{
    if (down == held.contains (id))
        return;

    held.set (id, down);
    manager.setRawValue (id, down ? 1 : 0);
}

void Gestures::nudgeRockerMoved()
{
    using Side = WidgetSeesawButton::Side;
    const auto side = controls.nudgeRocker().isDown() ? controls.nudgeRocker().getPressedSide() : Side::none;

    pressMomentary (Param::nudgePlus, side == Side::right);
    pressMomentary (Param::nudgeMinus, side == Side::left);
}

/** A control that the mouse moves gets no event for it, so its texts are seen to here. */
void Gestures::move (Param id, int value)
{
    manager.setRawValue (id, value);
    captions.refreshTextsOf (id);
}

/** A host would record even a write that changes nothing. */
void Gestures::playPad (int pad)
{
    if (pad != state.value (Param::kzoneDspPosition))
        manager.setRawValue (Param::kzoneDspPosition, pad);
}

void Gestures::liftFromPad()
{
    if (! state.isOn (Param::hold))
        playPad (noPad);
}

void Gestures::releaseLeverMoved (WidgetReleaseLever& lever)
{
    held.set (Param::releaseLever, lever.getPosition() != 0);
    move (Param::releaseLever, lever.getPosition());
}

void Gestures::slideSwitchMoved (WidgetSlideSwitchKnob& slide)
{
    const auto choices = &slide == &controls.slideSwitch (Control::releaseSwitch) ? releaseSwitch : settingSwitch;
    manager.pressButton (choices[slide.getPosition()]);
}

void Gestures::kzonePositionChanged (WidgetKzoneControl& strip, WidgetKzoneControl::Reason reason)
{
    if (reason == WidgetKzoneControl::Reason::released)
        liftFromPad();
    else
        playPad (strip.getPad());
}

void Gestures::kzoneTouched (WidgetKzoneControl& strip)
{
    // The strip reports no move onto a pad that is lit already, but it may be the recorder or the chase that lit it.
    playPad (strip.getPad());
    pressMomentary (Param::kzoneTouch, true);
}

void Gestures::kzoneReleased (WidgetKzoneControl&)
{
    pressMomentary (Param::kzoneTouch, false);
}
} // namespace tvl
