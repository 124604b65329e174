/*
 * Checks how pictures are found by skin and name: built into the program, or replaced by a file of
 * the same name in a folder. Each test gets a fresh temporary folder, which is deleted afterwards,
 * and loadReplacedBy puts given bytes there before loading them. Sizes show which source was used,
 * while comparing two images shows whether they share one decoded picture.
 */
#include "skin/SkinImages.h"
#include "skin/PanelLayout.h"

#include <gmock/gmock.h>

namespace tvl::test
{
namespace
{
constexpr auto bankKey = "VST_061_01.png";

PixelSize sizeOf (const juce::Image& image)
{
    return { image.getWidth(), image.getHeight() };
}

juce::MemoryBlock pngOf (int width, int height, juce::Colour colour)
{
    // The pixels start out uninitialised, so the clear below must cover the whole image.
    juce::Image image (juce::Image::ARGB, width, height, false);
    image.clear (image.getBounds(), colour);

    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream (image, stream);
    return stream.getMemoryBlock();
}

struct SkinImages : testing::Test
{
    SkinImages() { folder.createDirectory(); }
    ~SkinImages() override { folder.deleteRecursively(); }

    juce::Image loadReplacedBy (const juce::MemoryBlock& bytes)
    {
        // Drops cached images that nobody holds, so that bytes written under the same name are not
        // answered with an earlier picture.
        juce::ImageCache::releaseUnusedImages();
        // A file stream appends to an existing file, so the old bytes have to go first.
        folder.getChildFile (bankKey).deleteFile();
        juce::MemoryInputStream source (bytes, false);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the file is read back.
        juce::FileOutputStream (folder.getChildFile (bankKey)).writeFromInputStream (source, -1);
        return loadSkinImage (BodyColour::black, bankKey, folder);
    }

    juce::File folder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (juce::Uuid().toString());
};

TEST_F (SkinImages, EveryPictureOfTheLayoutIsBuiltInAtItsSizeInEverySkin)
{
    for (auto skin : allSkins)
    {
        for (auto name : { backgroundPicture, linkBackgroundPicture })
            EXPECT_EQ (sizeOf (loadSkinImage (skin, name, folder)), panelSize) << name;

        for (const auto& row : panelLayout)
        {
            const auto images = loadSkinImages (skin, row.pictures, folder);

            // A missing picture keeps its place as an empty image, so both lists can be walked
            // with one index.
            for (std::size_t index = 0; index < row.pictures.size(); ++index)
                EXPECT_EQ (sizeOf (images[static_cast<int> (index)]),
                           row.pictures[index] == noPicture ? PixelSize() : pictureSize (row, index))
                    << row.name << " " << row.pictures[index];
        }
    }
}

TEST_F (SkinImages, EachSkinHasItsOwnPicturesWhichAreDecodedOnce)
{
    const auto background = [this] (int bodyColour)
    { return loadSkinImage (skinOf (static_cast<BodyColour> (bodyColour)), backgroundPicture, folder); };

    // Images compare equal only if they share the same pixel data, not if they merely look alike.
    EXPECT_NE (background (1), background (2));
    EXPECT_NE (background (1), background (3));
    EXPECT_NE (background (2), background (3));

    // The 1 proves that a second load decodes nothing anew; 0, 4 and -1 lie outside the skins and
    // fall back to black.
    for (auto black : { 1, 0, 4, -1 })
        EXPECT_EQ (background (black), background (1));
}

TEST_F (SkinImages, AFileReplacesThePictureOfItsNameInEverySkinButAFolderDoesNot)
{
    ASSERT_EQ (sizeOf (loadSkinImage (BodyColour::white, bankKey, folder)), (PixelSize { 26, 26 }));

    const auto replacement = loadReplacedBy (pngOf (5, 3, juce::Colour (0x80ff8000)));
    ASSERT_EQ (sizeOf (replacement), (PixelSize { 5, 3 }));

    const auto pixel = replacement.getPixelAt (4, 2);
    // The colour's alpha and green are 0x80, or 128 / 255 = 0.502. The tolerance also covers the
    // rounding of colours stored multiplied by their alpha.
    EXPECT_THAT ((std::array<double, 4> { pixel.getFloatAlpha(), pixel.getFloatRed(), pixel.getFloatGreen(),
                                          pixel.getFloatBlue() }),
                 testing::Pointwise (testing::DoubleNear (0.02), { 0.5, 1.0, 0.5, 0.0 }));

    for (auto skin : allSkins)
        EXPECT_EQ (loadSkinImage (skin, bankKey, folder), replacement);

    folder.getChildFile ("VST_1000.png").createDirectory();
    EXPECT_EQ (sizeOf (loadSkinImage (BodyColour::black, "VST_1000.png", folder)), panelSize);
}

TEST_F (SkinImages, ADamagedFileGivesAnEmptyImageAndNeverACrash)
{
    const auto sound = pngOf (8, 8, juce::Colours::red);
    const std::string_view text (sound.begin(), sound.getSize());
    // In a PNG, four bytes of checksum and four of length stand before this chunk's name, so this
    // is where the pixel data ends.
    const auto endOfPixels = text.find ("IEND") - 8;

    for (std::size_t position = 0; position < sound.getSize(); ++position)
    {
        auto flipped = sound;
        flipped[position] ^= 0x55;

        // A cut keeps the bytes before the position; at 0 the file is empty. Both damaged files
        // are loaded at every position, even where only surviving the load is asked for.
        const auto isCutNull = loadReplacedBy ({ sound.getData(), position }).isNull();
        const auto isFlippedNull = loadReplacedBy (flipped).isNull();

        if (position < endOfPixels)
        {
            EXPECT_TRUE (isCutNull) << "cut at " << position;
        }

        // Damage in front of the pixel data, or behind it, may still leave a readable picture, so
        // no result is expected there.
        if (position >= text.find ("IDAT") && position < endOfPixels)
        {
            EXPECT_TRUE (isFlippedNull) << "changed at " << position;
        }
    }

    // This file is undamaged, but its width is refused.
    EXPECT_TRUE (loadReplacedBy (pngOf (10000, 1, juce::Colours::red)).isNull());
}
} // namespace
} // namespace tvl::test
