#pragma once

#include "widgets/PositionControl.h"

namespace tvl
{
/** A lever that is pulled down from its home, position 0, and springs back when it is let go. */
class WidgetReleaseLever : public PositionControl
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void releaseLeverMoved (WidgetReleaseLever&) = 0;
        virtual void releaseLeverDragStarted (WidgetReleaseLever&) {}
        virtual void releaseLeverDragEnded (WidgetReleaseLever&) {}
    };

    static constexpr int numPositions = 4;

    explicit WidgetReleaseLever (const juce::String& name) : PositionControl (name) {}

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** One picture for each position; then the same under the mouse. */
    void setImages (const Images&);

    void setPosition (int newPosition, juce::NotificationType notification) { moveTo (newPosition, notification); }

    juce::Image getCurrentImage() const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    void setPositionFromMouse (const juce::MouseEvent&);
    void reportMove() override;

    juce::ListenerList<Listener> listeners;
};
} // namespace tvl
