/*
 * Fades a light by blending two pictures: paint() lays down the glow of the current colour, then
 * the bright picture over it, with an opacity taken from the level.
 */
#include "widgets/WidgetSceneLedOpacity.h"

namespace tvl
{
namespace
{
enum Slot
{
    unlit,
    onA,
    onB,
    glowA,
    glowB
};
} // namespace

void WidgetSceneLedOpacity::setLevel (int newLevel)
{
    if (juce::isPositiveAndBelow (newLevel, numLevels))
        setAndRepaint (*this, level, newLevel);
}

juce::Image WidgetSceneLedOpacity::getStateImage() const
{
    return imageForColour (onA, onB);
}

juce::Image WidgetSceneLedOpacity::getGlowImage() const
{
    return imageForColour (glowA, glowB);
}

juce::Image WidgetSceneLedOpacity::imageForColour (int slotA, int slotB) const
{
    if (ledState == LedState::off)
        return images[unlit];

    return firstValid (images[ledState == LedState::colourA ? slotA : slotB], images[unlit]);
}

void WidgetSceneLedOpacity::paint (juce::Graphics& g)
{
    const auto brightest = isEnabled() ? getStateImage() : images[unlit];

    if (ledState == LedState::off || level == 0 || brightest.isNull())
    {
        drawPicture (g, images[unlit]);
        return;
    }

    drawPicture (g, getGlowImage());
    // Level 51 gives 51 / 255 = 0.2 and level 255 gives 1. The cast keeps this from being an
    // integer division, which would give 0 below the top level.
    drawPicture (g, brightest, static_cast<float> (level) / (numLevels - 1));
}
} // namespace tvl
