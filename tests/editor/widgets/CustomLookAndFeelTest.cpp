/*
 * Checks the shared look and feel through what it paints and the fonts and colours it hands out.
 * Painted controls are compared with embedded pictures at a fixed offset, and the default look and
 * feel is installed, deleted and installed again to show that it can be rebuilt.
 */
#include "widgets/CustomLookAndFeel.h"
#include "support/TestWindow.h"

#include <gmock/gmock.h>

namespace tvl::test
{
namespace
{
// Compares opaque pixels only, since translucent ones blend with the ground. A picture without
// opaque pixels counts as not shown, so an empty one cannot pass by having nothing to compare.
bool shows (const juce::Image& painted, juce::Point<int> topLeft, std::string_view picturePath)
{
    const auto picture = embeddedImage (picturePath);
    auto numOpaquePixels = 0;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (const auto pixel = picture.getPixelAt (x, y); pixel.isOpaque())
            {
                if (painted.getPixelAt (topLeft.x + x, topLeft.y + y) != pixel)
                    return false;

                ++numOpaquePixels;
            }

    return numOpaquePixels > 0;
}

TEST (CustomLookAndFeel, IsSharedAndComesBackAfterAShutdown)
{
    const auto labelColour = [] { return juce::Label().findColour (juce::Label::textColourId).getARGB(); };

    CustomLookAndFeel::install();
    const auto* first = &juce::LookAndFeel::getDefaultLookAndFeel();
    CustomLookAndFeel::install();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), first);

    // Plays the part of a shutdown. New labels then get the colour of the library's own default,
    // and the pointer must not be used again.
    delete first;
    EXPECT_NE (labelColour(), 0xfff8f8f8);
    CustomLookAndFeel::install();
    EXPECT_EQ (labelColour(), 0xfff8f8f8);
}

TEST (CustomLookAndFeel, TextIsUprightAndOfItsWeightEvenWithoutVerdana)
{
    auto& look = *CustomLookAndFeel::getInstance();
    const auto plain = look.getTypefaceForFont (juce::Font (12.0f));
    const auto bold = look.getTypefaceForFont (juce::Font (12.0f, juce::Font::bold));

    // Font families name their upright style differently, so both names are accepted.
    EXPECT_THAT (plain->getStyle().toStdString(), testing::AnyOf ("Regular", "Book"));
    EXPECT_GT (plain->getStringWidth ("KICK"), 0.0f);
    // Bold text must really be wider, which shows that the weight was not lost in a substitute
    // font.
    EXPECT_GT (bold->getStringWidth ("KICK"), plain->getStringWidth ("KICK"));
}

TEST (CustomLookAndFeel, AComboBoxOfUpTo21PixelsShowsTheArrowOfItsState)
{
    CustomLookAndFeel::install();
    juce::ComboBox box;
    box.setWantsKeyboardFocus (false);
    box.setSize (131, 21);
    TestWindow window (box);

    // Reads the size at each call: at 131 by 21 the arrow starts at 113, 2, and it follows a later
    // resize.
    const auto showsArrow = [&] (std::string_view path) {
        return shows (snapshot (box), { box.getWidth() - 18, box.getHeight() - 19 }, path);
    };
    const auto ground = [&] { return snapshot (box).getPixelAt (50, 10); };

    EXPECT_TRUE (showsArrow ("common/combo_arrow_normal.png"));
    const auto plainGround = ground();

    // The mouse is well to the left of the arrow, so the whole box reacts, not just its button.
    window.moveTo (box, { 50, 10 });
    EXPECT_TRUE (showsArrow ("common/combo_arrow_over.png"));
    EXPECT_NE (ground(), plainGround);

    box.setEnabled (false);
    EXPECT_TRUE (showsArrow ("common/combo_arrow_disabled.png"));
    // The mouse is still on the box, but being disabled takes precedence over hovering.
    EXPECT_EQ (ground(), plainGround);

    // One pixel above the limit, the same picture is no longer found at its place.
    box.setSize (131, 22);
    EXPECT_FALSE (showsArrow ("common/combo_arrow_disabled.png"));
}

TEST (CustomLookAndFeel, AToggleButtonShowsTheBoxOfItsState)
{
    CustomLookAndFeel::install();
    juce::ToggleButton button ("ON");
    button.setSize (60, 25);

    EXPECT_TRUE (shows (snapshot (button), { 4, 2 }, "common/tick_off.png"));
    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (shows (snapshot (button), { 4, 2 }, "common/tick_on.png"));
}
} // namespace
} // namespace tvl::test
