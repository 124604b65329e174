#pragma once

#include "support/TestWindow.h"
#include "widgets/Images.h"

/** Plain pictures whose colour tells their place in a control's list, so that a pixel tells which one was drawn. */
namespace tvl::test
{
inline constexpr int nothing = -1;

inline Images swatches (int count, int width, int height, int firstIndex = 0)
{
    Images images;

    for (int index = firstIndex; index < firstIndex + count; ++index)
    {
        juce::Image image (juce::Image::ARGB, width, height, false);
        image.clear (image.getBounds(), juce::Colour (static_cast<juce::uint8> (20 * index), 0, 0));
        images.add (image);
    }

    return images;
}

inline int swatchAt (const juce::Image& image, int x, int y)
{
    const auto pixel = image.getPixelAt (x, y);
    return pixel.isTransparent() ? nothing : juce::roundToInt (pixel.getRed() / 20.0);
}

inline int swatchAt (juce::Component& control, int x = 1, int y = 1)
{
    return swatchAt (snapshot (control), x, y);
}

/** The swatches of evenly spaced cells, from left to right. */
inline std::vector<int> swatchesAcross (juce::Component& control, int numCells, int pitch, int y = 1)
{
    const auto image = snapshot (control);
    std::vector<int> cells;
    cells.reserve (static_cast<std::size_t> (numCells));

    for (int cell = 0; cell < numCells; ++cell)
        cells.push_back (swatchAt (image, cell * pitch, y));

    return cells;
}

inline float opacityOf (juce::Component& control)
{
    return snapshot (control).getPixelAt (1, 1).getFloatAlpha();
}
} // namespace tvl::test
