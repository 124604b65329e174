#pragma once

#include "skin/LayoutRow.h"
#include "skin/Skin.h"
#include "widgets/Images.h"

namespace tvl
{
/** "Resources" beside the plug-in library, where a user may put pictures that replace the built-in ones. */
juce::File resourcesFolder();

/** A skin's picture, or the file of the same name in the folder if there is one. A file that is no sound PNG gives a
    null image, and so does noPicture. Pictures are decoded on first use and shared while in use. Message thread. */
juce::Image loadSkinImage (BodyColour, std::string_view fileName, const juce::File& replacements = resourcesFolder());

/** A control's pictures, ready for its setImages(). */
Images loadSkinImages (BodyColour, const PictureList&, const juce::File& replacements = resourcesFolder());
} // namespace tvl
