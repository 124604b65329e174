/*
 * Builds the editor's children from the rows of the layout, then sets their lights and passes
 * timer ticks on to the level meters. get() uses a Control as an index into the children, so the
 * rows must stand in the order of that enum. Knobs, cursors and hidden controls are dealt with
 * after the loop, because they are looked up among the finished children. The meters run on timers
 * lent by the panel, and tickMeter() turns a panel timer back into a meter's own number.
 */
#include "panel/PanelControls.h"

#include "panel/LentTimers.h"
#include "parameters/ParameterTable.h"
#include "skin/PanelLayout.h"
#include "skin/Skin.h"
#include "widgets/CustomLookAndFeel.h"
#include "widgets/WidgetImageComponent.h"
#include "widgets/WidgetImageSelector.h"
#include "widgets/WidgetLevelMeter.h"
#include "widgets/WidgetSceneLedOpacity.h"
#include "widgets/WidgetSettingWindow.h"
#include "widgets/WidgetStepLed.h"

namespace tvl
{
namespace
{
// The field first is the panel timer that serves as the meter's timer 0. The meter's other timers
// follow it, so their ids must be consecutive.
struct MeterTimers
{
    Control meter;
    TimerId first;
};

constexpr std::array meterTimers { MeterTimers { Control::inLevelMeter, TimerId::inputMeterPeakHold },
                                   MeterTimers { Control::outLevelMeter, TimerId::outputMeterPeakHold } };

std::unique_ptr<WidgetTimers> timersOf (Control meter, Timers& panelTimers)
{
    // The entry found is used directly, so each control of the kind levelMeter needs a row in
    // meterTimers.
    return std::make_unique<LentTimers> (panelTimers,
                                         std::ranges::find (meterTimers, meter, &MeterTimers::meter)->first);
}

std::unique_ptr<juce::Component> makeControl (const LayoutRow& row, Timers& panelTimers)
{
    using enum ControlKind;
    using std::make_unique;

    // The length is passed along because the characters of the name need not end in a null.
    const juce::String name (row.name.data(), row.name.size());

    switch (row.kind)
    {
        case simpleImageButton: return make_unique<WidgetSimpleImageButton> (name);
        case seesawButton: return make_unique<WidgetSeesawButton> (name);
        case blinkButton: return make_unique<WidgetBlinkButton> (name, row.label ? WithLabel::yes : WithLabel::no);
        case sceneLed: return make_unique<WidgetSceneLedOpacity> (name);
        case image: return make_unique<WidgetImageComponent> (name);
        case stepLed: return make_unique<WidgetStepLed> (name);
        case levelMeter: return make_unique<WidgetLevelMeter> (name, timersOf (row.control, panelTimers));
        case blinkDigits: return make_unique<WidgetBlinkDigits> (name);
        case rotary: return make_unique<WidgetRotary> (name);
        case slideSwitch: return make_unique<WidgetSlideSwitchKnob> (name);
        case kzoneStrip: return make_unique<WidgetKzoneControl> (name);
        case releaseLever: return make_unique<WidgetReleaseLever> (name);
        case drawableButton: return make_unique<juce::DrawableButton> (name, juce::DrawableButton::ImageRaw);
        case imageSelector: return make_unique<WidgetImageSelector> (name);
        case settingWindow: return make_unique<WidgetSettingWindow> (name);
        // Labels leave the switch for the return below, which also gives the function a result on
        // every path.
        case label: break;
    }

    return make_unique<WidgetLabel> (name);
}

void setUpKnob (WidgetRotary& knob, Param id)
{
    constexpr ParamSet wideSweep { Param::kzoneLevel, Param::pitch, Param::sub1, Param::sub2 };

    knob.setRange (0.0, infoOf (id).maximum);
    knob.setDoubleClickReturnValue (true, infoOf (id).defaultValue);

    // The angles run clockwise from the top, so 210 to 510 degrees is a turn of 300 degrees with
    // its middle, 360, at the top. The last argument stops the knob at both ends.
    if (wideSweep.contains (id))
        knob.setRotaryParameters (juce::degreesToRadians (210.0f), juce::degreesToRadians (510.0f), true);
}

juce::Colour padTextColour (BodyColour skin, LitMode mode)
{
    if (mode == LitMode::plain)
        return skinLabelColour2 (skin);

    return mode == LitMode::lit ? skinLabelColour1 (skin) : skinLabelColour3 (skin);
}
} // namespace

PanelControls::PanelControls (juce::Component& editor, Timers& panelTimers)
{
    CustomLookAndFeel::install();

    for (const auto& row : panelLayout)
    {
        // The array owns the child and the editor only shows it.
        auto* child = children.add (makeControl (row, panelTimers));
        editor.addAndMakeVisible (child);

        // The keyboard stays with the host, whose transport the player needs.
        child->setWantsKeyboardFocus (false);
        child->setMouseClickGrabsKeyboardFocus (false);
    }

    for (auto binding : knobs)
        setUpKnob (knob (binding.id), binding.id);

    // These are held and rocked or pulled rather than clicked, so they take the hand that grips.
    for (auto control : { Control::nudgeButton, Control::kzoneControl, Control::releaseLever })
        get (control).setMouseCursor (juce::MouseCursor::DraggingHandCursor);

    for (auto control : { Control::nudgePercent, Control::settingsWindow })
        get (control).setVisible (false);
}

void PanelControls::tickMeter (TimerId id) const
{
    for (auto [meter, first] : meterTimers)
    {
        // If first were 10, id 10 would be the meter's timer 0, while id 9 would give -1 and be
        // passed over. An id outside both meters' ranges does nothing.
        const int timer = static_cast<int> (id) - static_cast<int> (first);

        if (timer >= 0 && timer < WidgetLevelMeter::numTimers)
            get<WidgetLevelMeter> (meter).timerCallback (timer);
    }
}

void PanelControls::setLitMode (Param id, LitMode mode) const
{
    key (id).setLitMode (mode);

    // The text follows the skin on the screen and not the stored setting, so it also suits a
    // preview. The pads' rows must ask for a label, since it is used without a test.
    if (padButtons.contains (id))
        key (id).getLabel()->setColour (juce::Label::textColourId, padTextColour (appliedBodyColour, mode));
}
} // namespace tvl
