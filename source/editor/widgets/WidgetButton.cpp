#include "widgets/WidgetButton.h"

namespace tvl
{
WidgetButton::WidgetButton (const juce::String& name) : Button (name)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void WidgetButton::setImages (const Images& newImages)
{
    images = newImages;
    repaint();
}

void WidgetButton::mouseUp (const juce::MouseEvent& event)
{
    // JUCE replays a press that ends before it was painted, and a pad would sound twice. So paint it, for nobody.
    {
        juce::Graphics nowhere (juce::Image (juce::Image::ARGB, 1, 1, true, juce::SoftwareImageType()));
        paint (nowhere);
    }

    Button::mouseUp (event);
}
} // namespace tvl
