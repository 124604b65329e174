/*
 * Paints a button as one picture chosen by its enabled, pressed and hover state, with its text on
 * top if it was built with a label. A missing picture gives way to a related one, and if none is
 * valid neither picture nor label is drawn.
 */
#include "widgets/WidgetSimpleImageButton.h"

namespace tvl
{
namespace
{
enum Slot
{
    normal,
    over,
    down,
    disabled
};
} // namespace

WidgetSimpleImageButton::WidgetSimpleImageButton (const juce::String& name, WithLabel withLabel)
    : WidgetButton (name), hasLabel (withLabel == WithLabel::yes)
{
}

void WidgetSimpleImageButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto image = currentImage();

    if (image.isNull())
        return;

    // Dimming stands in for a missing disabled picture; a real one is drawn at full strength.
    drawPicture (g, image, isEnabled() || images[disabled].isValid() ? 1.0f : disabledOpacity);

    if (hasLabel)
        drawLabel (g);
}

juce::Image WidgetSimpleImageButton::currentImage() const
{
    if (! isEnabled())
        return firstValid (images[disabled], images[normal]);

    // Resolved first because a pressed button without a down picture falls back to this one.
    const auto overImage = firstValid (images[over], images[normal]);

    if (looksPressed())
        return firstValid (images[down], overImage);

    return isOver() ? overImage : images[normal];
}

void WidgetSimpleImageButton::drawLabel (juce::Graphics& g) const
{
    // The shorter side caps the margin: a 60 by 20 button has a corner of 10, so at most 7 on a
    // free side and 4 on a connected one.
    const auto indent = [this] (bool isConnected)
    {
        const auto corner = std::min (getWidth(), getHeight()) / 2;
        return std::min (juce::roundToInt (labelFont.getHeight() * 0.6f), 2 + corner / (isConnected ? 4 : 2));
    };

    const auto textArea = getLocalBounds()
                              .reduced (0, std::min (4, proportionOfHeight (0.3f)))
                              .withTrimmedLeft (indent (isConnectedOnLeft()))
                              .withTrimmedRight (indent (isConnectedOnRight()));

    const auto colourId = getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;

    g.setFont (labelFont);
    g.setColour (findColour (colourId).withMultipliedAlpha (isEnabled() ? 1.0f : 0.5f));
    g.drawFittedText (getButtonText(), textArea, juce::Justification::centred, 2);
}
} // namespace tvl
