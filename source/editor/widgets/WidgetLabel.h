#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tvl
{
/** A text that never takes the mouse. It is never squeezed or cut short either: one that is too wide takes a second
    line if there is room, and a smaller font if that is not enough. */
class WidgetLabel : public juce::Label
{
public:
    explicit WidgetLabel (const juce::String& name, const juce::String& text = {});

    struct Fit
    {
        juce::StringArray lines;
        juce::Font font;
    };

    /** The text as it is drawn. */
    Fit getFit() const;

    void paint (juce::Graphics&) override;

private:
    juce::Rectangle<int> getTextArea() const { return getBorderSize().subtractedFrom (getLocalBounds()); }
};
} // namespace tvl
