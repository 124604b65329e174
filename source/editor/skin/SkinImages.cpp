/*
 * Finds a control's pictures for a skin. A file of the right name in the replacements folder comes
 * first, whatever the skin; otherwise the embedded picture from the skin's own folder is used.
 * Replacements pass through libpng, are converted to JUCE's pixel format and end up in JUCE's
 * image cache.
 */
#include "skin/SkinImages.h"

#include <png.h>

namespace tvl
{
namespace
{
/** A few bytes of header can claim more pixels than there is memory. */
constexpr png_uint_32 maxPixelsPerSide = 8192;

std::string folderOf (BodyColour skin)
{
    switch (skin)
    {
        case BodyColour::white: return "white/";
        case BodyColour::platinum: return "platinum/";
        default: return "black/";
    }
}

// JUCE blends ARGB images with colours already multiplied by alpha, whereas PNG stores them
// unmultiplied: red 200 at alpha 128 becomes 100.
void premultiply (const juce::Image::BitmapData& pixels)
{
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (x, y))->premultiply();
}

/** JUCE's own loader crashes on a damaged file, so pictures that we did not make go to libpng directly. */
juce::Image decodeForeignPng (const juce::MemoryBlock& bytes)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    // Frees libpng's read state on each way out, including the early returns.
    const std::unique_ptr<png_image, decltype (&png_image_free)> decoder (&png, png_image_free);

    // This reads only the header, so the size is checked before the pixels get memory: at the
    // limit, 8192 x 8192 x 4 bytes is 256 MiB.
    if (png_image_begin_read_from_memory (&png, bytes.getData(), bytes.getSize()) == 0
        || std::max (png.width, png.height) > maxPixelsPerSide)
        return {};

    static_assert (juce::PixelARGB::indexB == 0 && juce::PixelARGB::indexA == 3);
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

    juce::Image image (juce::Image::ARGB, static_cast<int> (png.width), static_cast<int> (png.height), true);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);

    if (png_image_finish_read (&png, nullptr, pixels.data, pixels.lineStride, nullptr) == 0)
        return {};

    premultiply (pixels);
    return image;
}

juce::Image loadReplacement (const juce::File& file)
{
    // The key is a hash of the path, not of the contents, so a changed file goes unnoticed while
    // its old picture is cached.
    if (auto cached = juce::ImageCache::getFromHashCode (file.hashCode64()); cached.isValid())
        return cached;

    juce::MemoryBlock bytes;
    auto image = file.loadFileAsData (bytes) ? decodeForeignPng (bytes) : juce::Image();
    juce::ImageCache::addImageToCache (image, file.hashCode64());
    return image;
}
} // namespace

juce::File resourcesFolder()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("Resources");
}

juce::Image loadSkinImage (BodyColour skin, std::string_view fileName, const juce::File& replacements)
{
    if (fileName == noPicture)
        return {};

    // A string_view need not end in a zero, hence the explicit length.
    if (const auto file = replacements.getChildFile (juce::String (fileName.data(), fileName.size()));
        file.existsAsFile())
        return loadReplacement (file);

    return embeddedImage (folderOf (skin).append (fileName));
}

Images loadSkinImages (BodyColour skin, const PictureList& fileNames, const juce::File& replacements)
{
    Images images;

    // Null pictures are added too, so that each index still matches its place in the list.
    for (auto fileName : fileNames)
        images.add (loadSkinImage (skin, fileName, replacements));

    return images;
}
} // namespace tvl
