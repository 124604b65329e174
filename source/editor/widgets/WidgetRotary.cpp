/*
 * A slider that is drawn by its own look-and-feel member, which reads pictures and mouse state
 * back from the knob. Body and top share one rotation, with the still overlay between them.
 */
#include "widgets/WidgetRotary.h"

namespace tvl
{
namespace
{
enum Slot
{
    body,
    bodyOver,
    overlay,
    top
};
} // namespace

void WidgetRotaryLookAndFeel::drawRotarySlider (juce::Graphics& g, int, int, int width, int height, float position,
                                                float startAngle, float endAngle, juce::Slider&)
{
    const auto& images = owner.images;
    const auto centre = juce::Point (width, height).toFloat() * 0.5f;
    // Position runs from 0 to 1: halfway between angles 1 and 5 is a turn of 3 radians.
    const auto turn = juce::AffineTransform::rotation (std::lerp (startAngle, endAngle, position), centre.x, centre.y);
    const auto isOver = owner.isEnabled() && owner.isMouseOverOrDragging();

    g.setOpacity (owner.isEnabled() ? 1.0f : disabledOpacity);
    g.drawImageTransformed (firstValid (images[isOver ? bodyOver : body], images[body]), turn);
    g.drawImageAt (images[overlay], 0, 0);
    g.drawImageTransformed (images[top], turn);
}

WidgetRotary::WidgetRotary (const juce::String& name) : Slider (name)
{
    setTextBoxStyle (NoTextBox, true, 0, 0);
    setSliderStyle (RotaryHorizontalDrag);
    setLookAndFeel (&rotaryLook);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

WidgetRotary::~WidgetRotary()
{
    // The member look is destroyed before the Slider base, which must not be left pointing to it.
    setLookAndFeel (nullptr);
}

void WidgetRotary::setImages (const Images& newImages)
{
    images = newImages;
    repaint();
}
} // namespace tvl
