#pragma once

#include <juce_graphics/juce_graphics.h>

#include <string_view>

namespace tvl
{
/** A control's pictures, in the order that its setImages() names. A missing one is null and draws nothing, and so is
    any index outside the list. */
using Images = juce::Array<juce::Image>;

/** A picture from resources/, decoded on first use and shared while in use; null if there is none. */
juce::Image embeddedImage (std::string_view path);

inline juce::Image firstValid (const juce::Image& preferred, const juce::Image& standIn)
{
    return preferred.isValid() ? preferred : standIn;
}

inline constexpr float disabledOpacity = 0.3f;

/** Draws a picture unscaled. */
void drawPicture (juce::Graphics&, const juce::Image&, float opacity = 1.0f, juce::Point<int> topLeft = {});
} // namespace tvl
