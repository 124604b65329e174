#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tvl
{
/** A text that never takes the mouse. */
class WidgetLabel : public juce::Label
{
public:
    explicit WidgetLabel (const juce::String& name, const juce::String& text = {}) : Label (name, text)
    {
        setInterceptsMouseClicks (false, false);
    }
};
} // namespace tvl
