/*
 * Drives the image buttons with a simulated mouse and reads back which picture they show. Every
 * picture is a numbered swatch, so an expected state is simply an index. Most tests put the button
 * into a TestWindow, which supplies the mouse, and then compare swatches, opacity or the callbacks
 * heard. The order of presses, releases and moves matters, since a mouse left on a button keeps it
 * in its over state.
 */
#include "Swatches.h"
#include "support/MessageLoop.h"
#include "widgets/WidgetBlinkButton.h"
#include "widgets/WidgetSeesawButton.h"
#include "widgets/WidgetSimpleImageButton.h"

#include <gmock/gmock.h>

namespace tvl::test
{
namespace
{
// Pictures and button have the same size, so a swatch is shown unscaled. The button is returned so
// that the call can be chained or handed to a window.
template <typename Button>
Button& dress (Button& button, int numPictures)
{
    button.setImages (swatches (numPictures, 40, 20));
    button.setSize (40, 20);
    return button;
}

TEST (WidgetButton, AClickTooQuickToBePaintedIsOnePressAndOneRelease)
{
    WidgetSimpleImageButton button ("Tap");
    TestWindow window (dress (button, 4));

    std::string heard;
    auto wasDown = false;
    button.onClick = [&] { heard += "click "; };
    button.onStateChange = [&]
    {
        // The exchange yields the previous state while storing the new one, so changes that only
        // concern hovering add no word.
        if (std::exchange (wasDown, button.isDown()) != button.isDown())
            heard += button.isDown() ? "press " : "release ";
    };

    window.click (button);
    // Lets anything still queued arrive, so that a repeated press or a second click would show up
    // in the text.
    deliverMessages();
    EXPECT_EQ (heard, "press release click ");
}

TEST (WidgetBlinkButton, BlinkingWinsOverTheLitModeAndTheMouseChoosesWithinIt)
{
    struct Case
    {
        LitMode mode;
        BlinkState blink;
        // The first of three pictures: untouched, then mouse over at +1, then pressed at +2. A lit
        // key in the first blink phase thus shows 6, 8 while pressed and 7 after the release.
        int offPicture;
    };

    WidgetBlinkButton key ("Key");
    TestWindow window (dress (key, 10));

    for (auto [mode, blink, off] :
         { Case { LitMode::plain, BlinkState::steady, 0 }, Case { LitMode::lit, BlinkState::steady, 3 },
           Case { LitMode::dim, BlinkState::steady, 6 }, Case { LitMode::lit, BlinkState::firstPhase, 6 },
           Case { LitMode::dim, BlinkState::secondPhase, 3 } })
    {
        key.setLitMode (mode);
        key.setBlinkState (blink);
        EXPECT_EQ (swatchAt (key), off);
        window.press (key);
        EXPECT_EQ (swatchAt (key), off + 2);
        window.release();
        EXPECT_EQ (swatchAt (key), off + 1);
        // The release leaves the mouse on the key; without this the next case would start from its
        // over picture.
        window.moveAway();
    }
}

TEST (WidgetBlinkButton, MissingPicturesHaveStandInsAndANewSkinPutsTheLightOut)
{
    WidgetBlinkButton key ("Key");
    dress (key, 10).setLitMode (LitMode::lit);
    key.setEnabled (false);
    // The tenth picture is the one for a disabled key, whatever its lit mode.
    EXPECT_EQ (swatchAt (key), 9);

    auto pictures = swatches (9, 40, 20);
    pictures.set (2, {});
    key.setImages (pictures);
    EXPECT_EQ (key.getLitMode(), LitMode::plain);

    key.setLitMode (LitMode::dim);
    // With nine pictures there is none for the disabled state, so the key shows its untouched dim
    // picture, faded to 0.3.
    EXPECT_EQ (swatchAt (key), 6);
    EXPECT_NEAR (opacityOf (key), 0.3, 0.01);

    key.setEnabled (true);
    key.setToggleState (true, juce::dontSendNotification);
    // A key that is toggled on shows the over picture of its mode, 6 + 1, without any mouse.
    EXPECT_EQ (swatchAt (key), 7);
}

TEST (WidgetBlinkButton, AClickOnATransparentPixelGoesToTheKeyBelow)
{
    WidgetBlinkButton below ("Below"), above ("Above", WithLabel::yes);
    auto pictures = swatches (10, 40, 20);

    // Leaves columns 0 to 19 opaque and makes 20 to 39 transparent, hence the clicks at 19 and 20
    // below.
    for (auto& picture : pictures)
        picture.clear ({ 20, 0, 20, 20 });

    dress (above, 10).setImages (pictures);

    juce::Component panel;
    panel.setSize (40, 20);
    panel.addAndMakeVisible (dress (below, 10));
    // Added last, so it lies on top. Its label must let the click through as well.
    panel.addAndMakeVisible (above);
    TestWindow window (panel);

    juce::StringArray clicked;

    for (auto* key : { &below, &above })
        key->onClick = [&clicked, key] { clicked.add (key->getName()); };

    window.click (panel, { 19, 10 });
    window.click (panel, { 20, 10 });
    EXPECT_EQ (clicked.joinIntoString (" "), "Above Below");
}

TEST (WidgetBlinkButton, ItsTextSinksByAPointWhilePressed)
{
    WidgetBlinkButton pad ("Kick", WithLabel::yes);
    TestWindow window (dress (pad, 10));
    pad.setLabelFont (juce::Font (12.0f));
    EXPECT_EQ (pad.getLabel()->getBounds(), pad.getLocalBounds());

    window.press (pad);
    EXPECT_EQ (pad.getLabel()->getFont().getHeight(), 11.0f);
    window.release();
    EXPECT_EQ (pad.getLabel()->getFont().getHeight(), 12.0f);
}

TEST (WidgetSeesawButton, TheMiddleCountsAsLeftAndListenersKnowTheSideOfAPressAndItsRelease)
{
    using enum WidgetSeesawButton::Side;

    WidgetSeesawButton rocker ("Nudge");
    TestWindow window (dress (rocker, 4));

    // The button is 40 wide, so 20 is its middle and 21 the first column on the right.
    for (auto [x, side, picture] : { std::tuple { 20, left, 2 }, std::tuple { 21, right, 3 } })
    {
        std::vector<WidgetSeesawButton::Side> heard;
        rocker.onStateChange = [&] { heard.push_back (rocker.getPressedSide()); };

        window.press (rocker, { x, 10 });
        EXPECT_EQ (swatchAt (rocker), picture);
        // Drags into the other half, from 20 to 30 or from 21 to 11: the release must still name
        // the side that was pressed.
        window.dragBy (side == left ? 10 : -10, 0);
        window.release();

        EXPECT_THAT (heard, testing::ElementsAre (side, side));
        // The callback refers to a vector that ends with this round.
        rocker.onStateChange = nullptr;
    }
}

TEST (WidgetSimpleImageButton, ShowsItsStateWithThePicturesThatItHas)
{
    WidgetSimpleImageButton button ("Bank");
    TestWindow window (dress (button, 4));

    // Number of pictures, then the index expected for over, pressed and disabled. With two
    // pictures a press reuses the over one, and with one picture everything is 0.
    for (auto [numPictures, over, down, disabled] : { std::array { 4, 1, 2, 3 }, { 2, 1, 1, 0 }, { 1, 0, 0, 0 } })
    {
        // Undoes the disabling at the end of the previous round.
        dress (button, numPictures).setEnabled (true);
        window.press (button);
        EXPECT_EQ (swatchAt (button), down);
        window.release();
        EXPECT_EQ (swatchAt (button), over);
        window.moveAway();
        EXPECT_EQ (swatchAt (button), 0);

        button.setEnabled (false);
        EXPECT_EQ (swatchAt (button), disabled);
        EXPECT_NEAR (opacityOf (button), numPictures == 4 ? 1.0 : 0.3, 0.01);
    }
}
} // namespace
} // namespace tvl::test
