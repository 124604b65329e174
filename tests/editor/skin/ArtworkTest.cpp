/*
 * Holds the built-in pictures of each skin against the panel layout, pixel by pixel. A rectangle
 * is walked point by point and a predicate, built from a key's alpha or from the contrast between
 * ground and text, picks the pixels to count. The counts must be exact, mostly zero, so moving a
 * row or redrawing a picture can fail these tests.
 */
#include "skin/PanelLayout.h"
#include "skin/SkinImages.h"

#include <gtest/gtest.h>
#include <span>

namespace tvl::test
{
namespace
{
using Area = juce::Rectangle<int>;

Area areaOf (const LayoutRow& row)
{
    return { row.bounds.x, row.bounds.y, row.bounds.width, row.bounds.height };
}

// The right and bottom edges are exclusive, so a 28 by 28 area asks about 784 points. An empty
// area gives 0, which is how keys that do not overlap pass.
template <typename Predicate>
int countPixels (Area area, Predicate counts)
{
    int count = 0;

    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
            count += counts (juce::Point { x, y }) ? 1 : 0;

    return count;
}

/** The ratio of accessibility guidelines: 1 for equal colours, 21 for black on white. */
double contrast (juce::Colour a, juce::Colour b)
{
    const auto luminance = [] (juce::Colour colour)
    {
        // The 0.05 keeps the divisor above zero for black: white against black is 1.05 / 0.05 =
        // 21.
        return 0.05 + 0.2126 * std::pow (colour.getFloatRed(), 2.2) + 0.7152 * std::pow (colour.getFloatGreen(), 2.2)
               + 0.0722 * std::pow (colour.getFloatBlue(), 2.2);
    };

    return std::max (luminance (a) / luminance (b), luminance (b) / luminance (a));
}

int countIllegiblePixels (const juce::Image& ground, Area area, juce::Colour text, double leastContrast)
{
    return countPixels (area, [&] (auto p) { return contrast (ground.getPixelAt (p.x, p.y), text) < leastContrast; });
}

/** Where a key's picture reaches the alpha, in the panel's coordinates. */
auto pixelsOf (BodyColour skin, const LayoutRow& key, std::string_view picture, int leastAlpha)
{
    // The key is held by reference and must outlive the predicate. Points outside the picture read
    // as transparent, so they do not count.
    return [image = loadSkinImage (skin, picture), &key, leastAlpha] (juce::Point<int> p)
    { return image.getPixelAt (p.x - key.bounds.x, p.y - key.bounds.y).getAlpha() >= leastAlpha; };
}

TEST (Artwork, NoSceneKeyTakesTheClicksOfANeighboursFace)
{
    // Spans the rows from the first key to the second inclusive, so both must stay in this order
    // in one contiguous table.
    const std::span sceneKeys (&layoutOf (Control::bpfEchoButton), &layoutOf (Control::reverbDownButton) + 1);

    for (auto skin : allSkins)
        for (const auto& key : sceneKeys)
        {
            const auto face = pixelsOf (skin, key, key.pictures[0], 255);
            // Without a solid middle, the overlap count below could be zero merely because the
            // face has no opaque pixels.
            EXPECT_EQ (countPixels (areaOf (key).withSizeKeepingCentre (28, 28), face), 28 * 28) << key.name;

            for (const auto& neighbour : sceneKeys)
                for (auto picture : neighbour.pictures)
                    if (&neighbour != &key && picture != noPicture)
                    {
                        const auto hit = pixelsOf (skin, neighbour, picture, 1);
                        const auto shared = areaOf (key).getIntersection (areaOf (neighbour));
                        EXPECT_EQ (countPixels (shared, [&] (auto p) { return face (p) && hit (p); }), 0)
                            << picture << " over " << key.name;
                    }
        }
}

TEST (Artwork, EveryLiveLabelStandsOnDarkGround)
{
    for (auto skin : allSkins)
        for (auto picture : { backgroundPicture, linkBackgroundPicture })
        {
            const auto background = loadSkinImage (skin, picture);

            for (const auto& row : panelLayout)
                if (row.kind == ControlKind::label)
                {
                    // Against white, a contrast of 10 allows a luminance of 0.105 at most: a grey
                    // of 68 passes, one of 69 does not.
                    EXPECT_EQ (countIllegiblePixels (background, areaOf (row), juce::Colours::white, 10), 0)
                        << row.name;
                }
        }
}

TEST (Artwork, ThePadsTextsCanBeReadInEveryState)
{
    constexpr std::size_t picturesPerState = 3;
    const Area text { 7, 8, 34, 10 };

    for (auto skin : allSkins)
    {
        // In the order of the pictures, three to a state: index 4 gives 4 / 3 = 1, the lit colour.
        const std::array plainLitAndDim { skinLabelColour2 (skin), skinLabelColour1 (skin), skinLabelColour3 (skin) };

        for (std::size_t index = 0; index < plainLitAndDim.size() * picturesPerState; ++index)
            for (const auto& [pad, ink] :
                 { std::pair { Control::rollButton, juce::Colours::black },
                   std::pair { Control::kickButton, plainLitAndDim[index / picturesPerState] } })
            {
                const auto picture = layoutOf (pad).pictures[index];
                EXPECT_EQ (countIllegiblePixels (loadSkinImage (skin, picture), text, ink, 2.5), 0) << picture;
            }
    }
}
} // namespace
} // namespace tvl::test
