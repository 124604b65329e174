/*
 * Decodes embedded pictures through JUCE's image cache and draws them.
 */
#include "widgets/Images.h"

#include "widgets/EmbeddedFiles.h"

namespace tvl
{
juce::Image embeddedImage (std::string_view path)
{
    const auto bytes = embeddedFile (path);

    // The cache knows a picture by the address of its bytes, so these must not move.
    return bytes.empty() ? juce::Image()
                         : juce::ImageCache::getFromMemory (bytes.data(), static_cast<int> (bytes.size()));
}

void drawPicture (juce::Graphics& g, const juce::Image& picture, float opacity, juce::Point<int> topLeft)
{
    g.setOpacity (opacity);
    g.drawImageAt (picture, topLeft.x, topLeft.y);
}
} // namespace tvl
