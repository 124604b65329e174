#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tvl
{
/** A picture that never takes the mouse. */
class WidgetImageComponent : public juce::ImageComponent
{
public:
    explicit WidgetImageComponent (const juce::String& name) : ImageComponent (name)
    {
        setInterceptsMouseClicks (false, false);
    }
};
} // namespace tvl
