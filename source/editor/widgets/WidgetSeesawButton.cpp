/*
 * Records which half the mouse is on, so that painting can choose the matching pressed picture.
 */
#include "widgets/WidgetSeesawButton.h"

namespace tvl
{
namespace
{
enum Slot
{
    normal,
    over,
    downLeft,
    downRight
};
} // namespace

void WidgetSeesawButton::mouseMove (const juce::MouseEvent& event)
{
    if (isEnabled())
        setPressedSide (sideAt (event.x));
}

void WidgetSeesawButton::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    // Comes before the base call, which starts the press; otherwise listeners could read the side
    // of an earlier one.
    setPressedSide (sideAt (event.x));
    WidgetButton::mouseDown (event);
}

void WidgetSeesawButton::paintButton (juce::Graphics& g, bool, bool)
{
    if (isEnabled())
        drawPicture (g, currentImage());
    else
        drawPicture (g, images[normal], disabledOpacity);
}

juce::Image WidgetSeesawButton::currentImage() const
{
    const auto overImage = firstValid (images[over], images[normal]);

    // The toggle state can make the button look pressed before a side is known; it then gets the
    // over picture.
    if (looksPressed() && pressedSide != Side::none)
        return firstValid (images[pressedSide == Side::right ? downRight : downLeft], overImage);

    return looksPressed() || isOver() ? overImage : images[normal];
}
} // namespace tvl
