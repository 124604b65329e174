/*
 * Exercises the controls that are dragged between positions, and the rotary knob, with a simulated
 * mouse. An Ear listens to a control and turns each callback into a word, so that the kind, number
 * and order of reports can be compared as one text. Some reports arrive at once and others through
 * the message loop, which is why tests either read the words directly or ask heard(), which
 * delivers the messages first. The Ear must outlive its control and is therefore declared before
 * it.
 */
#include "Swatches.h"
#include "support/MessageLoop.h"
#include "widgets/WidgetKzoneControl.h"
#include "widgets/WidgetReleaseLever.h"
#include "widgets/WidgetRotary.h"
#include "widgets/WidgetSlideSwitchKnob.h"

#include <gmock/gmock.h>

namespace tvl::test
{
namespace
{
using testing::ElementsAre;

struct Ear : WidgetReleaseLever::Listener, WidgetSlideSwitchKnob::Listener, WidgetKzoneControl::Listener
{
    void releaseLeverMoved (WidgetReleaseLever& lever) override { note (juce::String (lever.getPosition())); }
    void releaseLeverDragStarted (WidgetReleaseLever&) override { note ("down"); }
    void releaseLeverDragEnded (WidgetReleaseLever&) override { note ("up"); }
    void slideSwitchMoved (WidgetSlideSwitchKnob& slide) override { note (juce::String (slide.getPosition())); }
    void slideSwitchDragStarted (WidgetSlideSwitchKnob&) override { note ("down"); }
    void slideSwitchDragEnded (WidgetSlideSwitchKnob&) override { note ("up"); }
    void kzoneTouched (WidgetKzoneControl&) override { note ("down"); }
    void kzoneReleased (WidgetKzoneControl&) override { note ("up"); }

    void kzonePositionChanged (WidgetKzoneControl& strip, WidgetKzoneControl::Reason reason) override
    {
        constexpr std::array reasons { "pressed", "released", "changed" };
        // The enum value picks the word, so its order must match the array; the pad follows, as in
        // "pressed3".
        note (reasons[static_cast<std::size_t> (reason)] + juce::String (strip.getPad()));
    }

    void note (const juce::String& word)
    {
        words.add (word);
        // Runs after the word is stored, so the hook's count includes it. The hook may delete the
        // control that is just calling.
        afterEachWord();
    }

    /** All since the last call, including what was still on its way. */
    std::string heard()
    {
        deliverMessages();
        return std::exchange (words, {}).joinIntoString (" ").toStdString();
    }

    juce::StringArray words;
    std::function<void()> afterEachWord = [] {};
};

struct Lever : WidgetReleaseLever
{
    explicit Lever (Ear& ear) : WidgetReleaseLever ("Lever")
    {
        // In the tests below, position 2 at rest shows picture 2, while position 3 held by the
        // mouse shows 7.
        setImages (swatches (8, 58, 68));
        setSize (58, 68);
        addListener (&ear);
    }
};

struct Slide : WidgetSlideSwitchKnob
{
    explicit Slide (Ear& ear) : WidgetSlideSwitchKnob ("Switch")
    {
        setup (swatches (2, 30, 20), 2, 3);
        setSize (52, 20);
        addListener (&ear);
    }
};

struct Strip : WidgetKzoneControl
{
    explicit Strip (Ear& ear) : WidgetKzoneControl ("Strip")
    {
        auto pictures = swatches (4, 188, 40);
        // These are numbered from 4, after the four bases. Five cells of 36 with gaps of 2 between
        // them make up the width of 188.
        pictures.addArray (swatches (3, 36, 40, 4));
        // Only the lowest ten rows stay opaque, so at row 35 the overlay is seen and higher up the
        // base beneath it.
        pictures.getReference (6).clear ({ 0, 0, 36, 30 });
        setImages (pictures);
        setSize (188, 40);
        // Set before the listener is added and without notification, so each test starts with no
        // pad and no words.
        setPad (-1, juce::dontSendNotification);
        addListener (&ear);
    }
};

TEST (WidgetReleaseLever, TravelsThroughItsLowerHalfAndSpringsHome)
{
    Ear ear;
    Lever lever (ear);
    TestWindow window (lever);

    window.press (lever, { 20, 5 });
    EXPECT_EQ (ear.heard(), "down");

    // The lower half, 34 pixels, splits into four steps of 8.5: the positions begin at 42.5, 51
    // and 59.5. Moves within a step are silent, and 300 is held at the last position.
    for (auto [y, report] :
         { std::pair { 42, "" }, { 43, "1" }, { 50, "" }, { 51, "2" }, { 59, "" }, { 60, "3" }, { 300, "" } })
    {
        window.moveTo (lever, { 20, y });
        EXPECT_EQ (ear.heard(), report) << "at y " << y;
    }

    EXPECT_EQ (swatchAt (lever), 7);
    window.release();
    EXPECT_EQ (ear.heard(), "up 0");
    EXPECT_EQ (swatchAt (lever), 0);
}

TEST (WidgetReleaseLever, ASilentMoveOnlyShowsAndAnotherIsReportedLaterAndOnce)
{
    Ear ear;
    Lever lever (ear);

    lever.setPosition (2, juce::dontSendNotification);
    EXPECT_EQ (swatchAt (lever), 2);
    EXPECT_EQ (ear.heard(), "");

    lever.setPosition (1, juce::sendNotification);
    // Two moves before the messages are delivered make one report, with the position that was set
    // last.
    lever.setPosition (3, juce::sendNotification);
    EXPECT_TRUE (ear.words.isEmpty());
    EXPECT_EQ (ear.heard(), "3");
}

TEST (WidgetReleaseLever, AFlickIsNotLostAndItsLateEchoDoesNotJamTheLever)
{
    Ear ear;
    Lever lever (ear);
    TestWindow window (lever);

    window.click (lever, { 20, 65 });
    // Comes before the messages are delivered, as an answer to the 3 that the lever has already
    // left. The lever must still end by reporting 0.
    lever.setPosition (3, juce::dontSendNotification);
    EXPECT_EQ (ear.heard(), "down 3 up 0");
}

TEST (WidgetSlideSwitchKnob, SnapsToTheZoneOfTheMouseAndStaysThere)
{
    Ear ear;
    Slide slide (ear);
    TestWindow window (slide);

    // At x 24 the switch is already in position 0, so only the press and its release are heard.
    // The change lies between 24 and 25, in line with (52 - 3) / 2 = 24.5.
    window.click (slide, { 24, 5 });
    EXPECT_EQ (ear.heard(), "down up");
    window.click (slide, { 25, 5 });
    EXPECT_EQ (ear.heard(), "down up 1");
    // In the last position the knob sits flush right: 52 - 30 = 22 is its first column.
    EXPECT_THAT ((std::array { swatchAt (slide, 21), swatchAt (slide, 22) }), ElementsAre (nothing, 1));

    slide.setup (swatches (2, 28, 20), 3, 8);
    slide.setSize (40, 20);
    // The switch is still in position 1 from the click before, so a press in the middle zone
    // reports no move. The knob is centred at (40 - 28) / 2 = 6.
    window.press (slide, { 11, 5 });
    EXPECT_EQ (ear.heard(), "down");
    EXPECT_THAT ((std::array { swatchAt (slide, 5), swatchAt (slide, 6) }), ElementsAre (nothing, 1));

    // The zones again agree with the arithmetic: (40 - 8) / 3 = 10.67, so 11 to 21 is the middle.
    // Positions beyond either end are held at the last zone.
    for (auto [x, report] : { std::pair { 21, "" }, { 22, "2" }, { 90, "" }, { 10, "0" }, { -5, "" } })
    {
        window.moveTo (slide, { x, 5 });
        EXPECT_EQ (ear.heard(), report) << "at x " << x;
    }
}

TEST (WidgetKzoneControl, ReportsAPressAtOnceUnlessThePadWasAlreadySelected)
{
    Ear ear;
    Strip strip (ear);
    TestWindow window (strip);

    // The mouse divides the width evenly: 188 / 5 = 37.6, and 113 / 37.6 is just above 3, while
    // 112 falls to pad 2.
    window.press (strip, { 113, 5 });
    // Read without delivering messages: the press is reported at once, whereas the change follows
    // later.
    EXPECT_EQ (ear.words.joinIntoString (" "), "pressed3 down");
    EXPECT_EQ (ear.heard(), "pressed3 down changed3");
    window.dragBy (-1, 0);
    EXPECT_EQ (ear.heard(), "changed2");
    window.release();
    EXPECT_EQ (ear.heard(), "released2 up");

    window.click (strip, { 112, 5 });
    EXPECT_EQ (ear.heard(), "down released2 up");

    strip.setPad (0, juce::dontSendNotification);
    // After a silent selection the press is still reported, but no change follows because the pad
    // stays the same.
    window.click (strip, { 5, 5 });
    EXPECT_EQ (ear.heard(), "pressed0 down released0 up");
}

TEST (WidgetKzoneControl, TheReleaseIsTheLastWordOfAQuickTap)
{
    Ear ear;
    Strip strip (ear);
    TestWindow window (strip);

    window.click (strip, { 187, 5 });
    // The whole click happens before the messages are delivered, yet the change must not trail
    // behind the release.
    EXPECT_EQ (ear.heard(), "pressed4 down changed4 released4 up");
}

TEST (WidgetKzoneControl, IsNotMovedSilentlyFromUnderTheMouse)
{
    Ear ear;
    Strip strip (ear);
    TestWindow window (strip);

    window.press (strip);
    deliverMessages();
    // A silent move is ignored while the mouse holds the strip, and accepted again after the
    // release.
    strip.setPad (4, juce::dontSendNotification);
    EXPECT_EQ (strip.getPad(), 2);

    window.release();
    strip.setPad (4, juce::dontSendNotification);
    EXPECT_EQ (strip.getPad(), 4);
}

TEST (WidgetKzoneControl, TheFlagsChooseThePicturesOfTheBaseAndOfTheSelectedCell)
{
    using Flags = WidgetKzoneControl::Flags;

    struct Case
    {
        // Pointers to members let the table name the flags to switch on. Hold alone gives base 1
        // and pad 4; adding touched turns these into 0 and 5.
        std::vector<bool Flags::*> flags;
        int base, pad;
    };

    for (const auto& [flags, base, pad] : std::vector<Case> {
             { {}, 0, 4 },
             { { &Flags::holdOn }, 1, 4 },
             { { &Flags::holdOn, &Flags::touched }, 0, 5 },
             { { &Flags::overdubOn }, 2, 5 },
             { { &Flags::overdubOn, &Flags::touchRowMuted, &Flags::touched }, 1, 4 },
             { { &Flags::padsDimmed, &Flags::overdubOn }, 1, 5 },
             { { &Flags::padsDimmed, &Flags::chaseLit, &Flags::touched }, 1, 4 },
         })
    {
        Ear ear;
        Strip strip (ear);
        strip.setPad (3, juce::dontSendNotification);

        for (auto flag : flags)
            strip.setFlag (flag, true);

        // Samples one point in each cell, 38 apart. Pad 3 is selected, so the fourth sample shows
        // the pad's picture.
        EXPECT_THAT (swatchesAcross (strip, 5, 38), ElementsAre (base, base, base, pad, base));
        // With a pad selected, the gap at 151, between the fourth and fifth cells, is left
        // unpainted.
        EXPECT_EQ (swatchAt (strip, 4 * 38 - 1), nothing);
    }
}

TEST (WidgetKzoneControl, WithoutAPadShowsTheWholeBaseUnderFiveOverlays)
{
    Ear ear;
    Strip strip (ear);
    strip.setFlag (&WidgetKzoneControl::Flags::holdOn, true);

    // The hold flag would choose base 1 if a pad were selected; without one it has no effect.
    EXPECT_THAT (swatchesAcross (strip, 5, 38), testing::Each (0));
    EXPECT_THAT (swatchesAcross (strip, 5, 38, 35), testing::Each (6));
    // The last overlay starts at 4 * 37.6 = 150.4, cut to 150, and the base shows in the gap
    // before it.
    EXPECT_THAT ((std::array { swatchAt (strip, 149, 35), swatchAt (strip, 150, 35) }), ElementsAre (0, 6));
    EXPECT_EQ (strip.getPadLabels()[4]->getBounds(), juce::Rectangle (154, 15, 32, 13));
}

// Repeats a click with a new control for each word and deletes the control during that word. The
// killer is added last and hears first, so the other listener must have heard one word fewer: if
// the control dies at the third word, it has heard two.
template <typename Control>
void deleteAtEachWordOfAClick (int numWords)
{
    for (int fatalWord = 1; fatalWord <= numWords; ++fatalWord)
    {
        Ear earlier, killer;
        auto control = std::make_unique<Control> (earlier);
        control->addListener (&killer);
        TestWindow window (*control);

        killer.afterEachWord = [&]
        {
            if (killer.words.size() == fatalWord)
                control.reset();
        };

        // The far corner makes every control change its position, so the click yields its full
        // number of words.
        window.click (*control, { control->getWidth() - 1, control->getHeight() - 1 });
        deliverMessages();

        // Shows that the fatal word really came, so the number of words passed in is not too high.
        EXPECT_EQ (control, nullptr);
        EXPECT_EQ (earlier.words.size(), fatalWord - 1);
    }
}

TEST (PositionControl, TheLastListenerHearsFirstAndMayDeleteTheControl)
{
    // The numbers are those of a full click: "down 3 up 0" for the lever, "down up 1" for the
    // switch and five words for the strip.
    deleteAtEachWordOfAClick<Lever> (4);
    deleteAtEachWordOfAClick<Slide> (3);
    deleteAtEachWordOfAClick<Strip> (5);
}

TEST (WidgetRotary, TurnsItsBodyAndTopButNotItsOverlayWithASidewaysDrag)
{
    auto pictures = swatches (4, 40, 40);
    pictures.getReference (2).clear ({ 0, 10, 40, 30 }); // a band along the top
    pictures.getReference (3).clear ({ 0, 5, 40, 35 });  // a narrower one as the pointer

    WidgetRotary knob ("Knob");
    knob.setImages (pictures);
    knob.setSize (40, 40);
    knob.setRange (0.0, 250.0);
    knob.setRotaryParameters (0.0f, juce::MathConstants<float>::pi, true);
    TestWindow window (knob);

    const auto topCentreRight = [&] {
        return std::array { swatchAt (knob, 20, 2), swatchAt (knob, 20, 20), swatchAt (knob, 37, 20) };
    };

    // The pointer covers the top five rows and hides the wider band there, so 3 is seen rather
    // than 2.
    EXPECT_THAT (topCentreRight(), ElementsAre (3, 0, 0));

    window.press (knob);
    // The range of 250 makes each pixel sideways worth 1, and the 70 pixels downwards add nothing.
    // Half the range is a quarter turn, which takes the pointer to the right edge and uncovers the
    // band that stays at the top.
    window.dragBy (125, 70);
    EXPECT_DOUBLE_EQ (knob.getValue(), 125.0);
    EXPECT_THAT (topCentreRight(), ElementsAre (2, 1, 3));

    window.release();
    knob.setDoubleClickReturnValue (true, 30.0);
    window.doubleClick (knob);
    EXPECT_DOUBLE_EQ (knob.getValue(), 30.0);
}
} // namespace
} // namespace tvl::test
