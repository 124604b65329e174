/*
 * Turns a vertical drag into a lever position and sends the lever home on release. mouseDown()
 * announces the drag before its first move, and mouseUp() has the pending move reported before
 * moveTo() can replace it with home.
 */
#include "widgets/WidgetReleaseLever.h"

namespace tvl
{
namespace
{
constexpr int home = 0;
} // namespace

void WidgetReleaseLever::setImages (const Images& newImages)
{
    images = newImages;
    repaint();
}

juce::Image WidgetReleaseLever::getCurrentImage() const
{
    if (! juce::isPositiveAndBelow (getPosition(), numPositions))
        return {};

    const auto normal = images[getPosition()];
    // Pictures for the lever under the mouse follow the normal ones, so position 2 uses index 4 +
    // 2 = 6, or the normal picture if that one is missing.
    return isMouseOverOrDragging() ? firstValid (images[numPositions + getPosition()], normal) : normal;
}

void WidgetReleaseLever::mouseDown (const juce::MouseEvent& event)
{
    if (tell (listeners, [this] (Listener& listener) { listener.releaseLeverDragStarted (*this); }))
        setPositionFromMouse (event);
}

void WidgetReleaseLever::mouseDrag (const juce::MouseEvent& event)
{
    setPositionFromMouse (event);
}

void WidgetReleaseLever::mouseUp (const juce::MouseEvent&)
{
    // Even the quickest flick is a pull and a return.
    if (! reportPendingMove())
        return;

    moveTo (home, juce::sendNotificationAsync);
    tell (listeners, [this] (Listener& listener) { listener.releaseLeverDragEnded (*this); });
}

void WidgetReleaseLever::paint (juce::Graphics& g)
{
    if (isEnabled())
        drawPicture (g, getCurrentImage());
    else
        drawPicture (g, images[home], disabledOpacity);
}

void WidgetReleaseLever::setPositionFromMouse (const juce::MouseEvent& event)
{
    // The upper half is the handle at rest; the travel is the lower half.
    const auto half = getHeight() / 2;

    // In a lever 200 high, y = 160 gives zoneAt() 60 out of 100, while y = 50 in the upper half
    // gives it -50.
    if (isEnabled())
        moveTo (zoneAt (event.y - half, half, numPositions), juce::sendNotificationAsync);
}

void WidgetReleaseLever::reportMove()
{
    tell (listeners, [this] (Listener& listener) { listener.releaseLeverMoved (*this); });
}
} // namespace tvl
