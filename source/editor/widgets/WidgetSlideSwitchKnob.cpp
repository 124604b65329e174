/*
 * Turns the mouse's horizontal place into one of several positions and draws the knob there. A
 * press reports the drag's start before it moves the knob, drags move it further, and release
 * reports the end.
 */
#include "widgets/WidgetSlideSwitchKnob.h"

namespace tvl
{
namespace
{
enum Slot
{
    knob,
    knobOver
};
} // namespace

void WidgetSlideSwitchKnob::setup (const Images& newImages, int newNumPositions, int newKnobSize)
{
    images = newImages;
    // At least two positions, or paint() would divide by zero.
    numPositions = std::max (newNumPositions, minPositions);
    knobSize = newKnobSize;
    repaint();
}

juce::Image WidgetSlideSwitchKnob::getKnobImage() const
{
    return firstValid (images[isMouseOverOrDragging() ? knobOver : knob], images[knob]);
}

void WidgetSlideSwitchKnob::mouseDown (const juce::MouseEvent& event)
{
    if (tell (listeners, [this] (Listener& listener) { listener.slideSwitchDragStarted (*this); }))
        setPositionFromMouse (event);
}

void WidgetSlideSwitchKnob::mouseDrag (const juce::MouseEvent& event)
{
    setPositionFromMouse (event);
}

void WidgetSlideSwitchKnob::mouseUp (const juce::MouseEvent&)
{
    tell (listeners, [this] (Listener& listener) { listener.slideSwitchDragEnded (*this); });
}

void WidgetSlideSwitchKnob::paint (juce::Graphics& g)
{
    const auto image = isEnabled() ? getKnobImage() : images[knob];
    // Multiplying before dividing keeps the integer steps even: width 100, picture 20 and three
    // positions put position 1 at 80 * 1 / 2 = 40. A negative position is drawn at the left end.
    const auto x = (getWidth() - image.getWidth()) * std::max (getPosition(), 0) / (numPositions - 1);

    drawPicture (g, image, isEnabled() ? 1.0f : disabledOpacity, { x, 0 });
}

void WidgetSlideSwitchKnob::setPositionFromMouse (const juce::MouseEvent& event)
{
    // A knob wider than the switch would make the length negative, so the whole width is used.
    const auto length = knobSize > getWidth() ? getWidth() : getWidth() - knobSize;

    if (isEnabled())
        moveTo (zoneAt (event.x, length, numPositions), juce::sendNotificationAsync);
}

void WidgetSlideSwitchKnob::reportMove()
{
    tell (listeners, [this] (Listener& listener) { listener.slideSwitchMoved (*this); });
}
} // namespace tvl
