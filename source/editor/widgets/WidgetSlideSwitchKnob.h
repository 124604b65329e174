#pragma once

#include "widgets/PositionControl.h"

namespace tvl
{
/** A horizontal switch whose knob snaps to equally spaced positions, counted from the left. */
class WidgetSlideSwitchKnob : public PositionControl
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void slideSwitchMoved (WidgetSlideSwitchKnob&) = 0;
        virtual void slideSwitchDragStarted (WidgetSlideSwitchKnob&) {}
        virtual void slideSwitchDragEnded (WidgetSlideSwitchKnob&) {}
    };

    explicit WidgetSlideSwitchKnob (const juce::String& name) : PositionControl (name) {}

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** Pictures: the knob, and the knob under the mouse. The mouse's zones divide the width less the knob size. */
    void setup (const Images&, int newNumPositions, int newKnobSize);

    void setPosition (int newPosition, juce::NotificationType notification) { moveTo (newPosition, notification); }

    juce::Image getKnobImage() const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    static constexpr int minPositions = 2;

    void setPositionFromMouse (const juce::MouseEvent&);
    void reportMove() override;

    int numPositions = minPositions;
    int knobSize = 0;
    juce::ListenerList<Listener> listeners;
};
} // namespace tvl
