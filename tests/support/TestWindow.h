#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tvl::test
{
/** Shows a component in a real window and works it with a mouse, through JUCE's own hit testing and dispatch.

    The mouse belongs to this process, so tests may share an X server. No call runs the message loop: a test decides
    with deliverMessages() what happens between two events. Points are relative to the component that is passed with
    them, which may be any part of the content or of a pop-up; what is hit is whatever lies on top there. */
class TestWindow
{
public:
    /** The content keeps its size. It may be deleted before the window. */
    explicit TestWindow (juce::Component& content);
    ~TestWindow();

    /** A drag while the button is held. */
    void moveTo (juce::Component&, juce::Point<int>);
    void moveAway();

    void press (juce::Component&, juce::Point<int>);
    void press (juce::Component& target) { press (target, target.getLocalBounds().getCentre()); }
    void dragBy (int right, int down);
    void release();

    /** Too quick for a repaint, but never taken for half a double click. */
    void click (juce::Component&, juce::Point<int>);
    void click (juce::Component& target) { click (target, target.getLocalBounds().getCentre()); }
    void doubleClick (juce::Component&);

private:
    void send (juce::ModifierKeys buttons);

    juce::Component frame;
    juce::Component::SafePointer<juce::Component> windowUnderMouse { &frame };
};

/** What a component and its children paint, on a transparent ground. */
juce::Image snapshot (juce::Component&);
} // namespace tvl::test
