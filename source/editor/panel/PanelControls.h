#pragma once

#include "panel/Bindings.h"
#include "parameters/BodyColour.h"
#include "parameters/Timers.h"
#include "widgets/WidgetBlinkButton.h"
#include "widgets/WidgetBlinkDigits.h"
#include "widgets/WidgetKzoneControl.h"
#include "widgets/WidgetReleaseLever.h"
#include "widgets/WidgetRotary.h"
#include "widgets/WidgetSeesawButton.h"
#include "widgets/WidgetSlideSwitchKnob.h"

namespace tvl
{
/** Owns one child of the editor for each row of the layout, and hands them out. Message thread. */
class PanelControls
{
public:
    /** The controls have neither pictures nor bounds until a skin is built. The level meters fall on the panel's
        timers, and hear their ticks through tickMeter(). */
    PanelControls (juce::Component& editor, Timers& panelTimers);

    /** The class must be the one that the control's row names, or a base of it. */
    template <typename Widget = juce::Component>
    Widget& get (Control control) const
    {
        return dynamic_cast<Widget&> (*children[static_cast<int> (control)]);
    }

    /** The parameter must have a binding. */
    template <typename Widget>
    Widget& get (Param id) const
    {
        return get<Widget> (controlOf (id).value());
    }

    WidgetBlinkButton& key (Param id) const { return get<WidgetBlinkButton> (id); }
    WidgetRotary& knob (Param id) const { return get<WidgetRotary> (id); }
    WidgetSlideSwitchKnob& slideSwitch (Control control) const { return get<WidgetSlideSwitchKnob> (control); }
    WidgetSeesawButton& nudgeRocker() const { return get<WidgetSeesawButton> (Control::nudgeButton); }
    WidgetKzoneControl& strip() const { return get<WidgetKzoneControl> (Control::kzoneControl); }
    WidgetReleaseLever& lever() const { return get<WidgetReleaseLever> (Control::releaseLever); }
    WidgetBlinkDigits& tempoDigits() const { return get<WidgetBlinkDigits> (Control::tempoDigits); }

    /** Lights a key. A drum pad's text takes the colour that goes with its light. */
    void setLitMode (Param, LitMode) const;

    /** Moves the strip's light without playing it. */
    void showPad (int pad) const { strip().setPad (pad, juce::dontSendNotification); }

    /** A tick of one of the timers that the level meters run on. */
    void tickMeter (TimerId) const;

    auto begin() const { return children.begin(); }
    auto end() const { return children.end(); }

    /** The skin that is on the screen, which may be a preview. */
    BodyColour appliedBodyColour = BodyColour::black;

private:
    juce::OwnedArray<juce::Component> children;
};
} // namespace tvl
