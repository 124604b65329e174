#pragma once

#include "widgets/Images.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What all controls share. They show prepared pictures, know no parameter and live on the message thread. */
namespace tvl
{
/** Stores a piece of a control's state, and repaints the control only if that changed it. */
template <typename State>
void setAndRepaint (juce::Component& control, State& state, State newState)
{
    if (std::exchange (state, newState) != newState)
        control.repaint();
}

/** A control that only shows something: clicks fall through to what lies below. */
class Indicator : public juce::Component
{
public:
    explicit Indicator (const juce::String& name) : Component (name) { setInterceptsMouseClicks (false, false); }

    /** Replaces all pictures. */
    void setImages (const Images& newImages)
    {
        images = newImages;
        repaint();
    }

protected:
    Images images;
};
} // namespace tvl
