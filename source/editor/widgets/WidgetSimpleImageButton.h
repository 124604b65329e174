#pragma once

#include "widgets/WidgetButton.h"

namespace tvl
{
/** A button without a light. Pictures: normal, over, down, disabled. With a label, its name is written on top. */
class WidgetSimpleImageButton : public WidgetButton
{
public:
    explicit WidgetSimpleImageButton (const juce::String& name, WithLabel = WithLabel::no);

    juce::Font getLabelFont() const { return labelFont; }
    void setLabelFont (const juce::Font& font) { setAndRepaint (*this, labelFont, font); }

private:
    void paintButton (juce::Graphics&, bool, bool) override;

    juce::Image currentImage() const;
    void drawLabel (juce::Graphics&) const;

    const bool hasLabel;
    juce::Font labelFont;
};
} // namespace tvl
