#include "widgets/WidgetLabel.h"

namespace tvl
{
namespace
{
float widthOf (const juce::StringArray& lines, const juce::Font& font)
{
    float widest = 0.0f;

    for (const auto& line : lines)
        widest = std::max (widest, font.getStringWidthFloat (line));

    return widest;
}

/** A name parts from its qualifier at the dash, and anything else at its last blank. */
juce::StringArray breakInTwo (const juce::String& text)
{
    const int blank = text.contains (" - ") ? text.indexOf (" - ") : text.lastIndexOfChar (' ');
    return blank < 0 ? juce::StringArray (text)
                     : juce::StringArray (text.substring (0, blank), text.substring (blank + 1));
}
} // namespace

WidgetLabel::WidgetLabel (const juce::String& name, const juce::String& text) : Label (name, text)
{
    setInterceptsMouseClicks (false, false);
}

WidgetLabel::Fit WidgetLabel::getFit() const
{
    const auto area = getTextArea().toFloat();
    Fit fit { getText().trim(), getFont() };

    if (widthOf (fit.lines, fit.font) > area.getWidth() && 2.0f * fit.font.getHeight() <= area.getHeight())
        fit.lines = breakInTwo (fit.lines[0]);

    if (const float width = widthOf (fit.lines, fit.font); width > area.getWidth() && ! area.isEmpty())
        fit.font.setHeight (fit.font.getHeight() * area.getWidth() / width);

    return fit;
}

void WidgetLabel::paint (juce::Graphics& g)
{
    // Captions are in capitals, which need no room for descenders between their lines.
    constexpr float lineSpacing = 0.85f;

    const auto fit = getFit();
    const auto area = getTextArea().toFloat();
    const auto alignment = getJustificationType();
    const float pitch = lineSpacing * getFont().getHeight();
    auto block = alignment.appliedToRectangle (area.withHeight (pitch * fit.lines.size()), area);

    // A text that had to shrink keeps the baseline of its neighbours.
    const float baselineBelowMiddle = (getFont().getAscent() - getFont().getDescent()) / 2.0f;

    g.setFont (fit.font);
    g.setColour (findColour (textColourId).withMultipliedAlpha (isEnabled() ? 1.0f : 0.5f));

    for (const auto& line : fit.lines)
    {
        const auto row = block.removeFromTop (pitch);
        const auto place = alignment.appliedToRectangle (row.withWidth (fit.font.getStringWidthFloat (line)), row);

        g.drawSingleLineText (line, juce::roundToInt (place.getX()),
                              juce::roundToInt (row.getCentreY() + baselineBelowMiddle));
    }
}
} // namespace tvl
