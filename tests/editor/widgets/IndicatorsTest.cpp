/*
 * Gives controls coloured swatches in place of their pictures, sets a value, level or step, and
 * tells from the drawn pixels which picture was chosen. Rows of cells become a string through
 * read(), so an expectation looks like the display itself. The LevelMeter fixture hands its meter
 * timers that merely take notes, which leaves the tests to call the timer callbacks. The last test
 * asks about mouse hits and draws nothing.
 */
#include "Swatches.h"
#include "widgets/WidgetBlinkDigits.h"
#include "widgets/WidgetImageComponent.h"
#include "widgets/WidgetImageSelector.h"
#include "widgets/WidgetLabel.h"
#include "widgets/WidgetLevelMeter.h"
#include "widgets/WidgetSceneLedOpacity.h"
#include "widgets/WidgetStepLed.h"

#include <gmock/gmock.h>

#include <map>

namespace tvl::test
{
namespace
{
/** One character for each cell: that of the picture which it shows. */
std::string read (juce::Component& control, int numCells, int pitch, std::string_view characters)
{
    std::string text;

    // A transparent pixel becomes '?', so an undrawn cell cannot pass for a blank picture. The
    // lookup is unchecked: characters needs an entry for every index that can be drawn.
    for (auto swatch : swatchesAcross (control, numCells, pitch))
        text += swatch == nothing ? '?' : characters[static_cast<std::size_t> (swatch)];

    return text;
}

TEST (WidgetBlinkDigits, DropsLeadingZerosKeepsTheSignNearAndGoesDarkInTheFirstPhase)
{
    WidgetBlinkDigits digits ("Tempo");
    // Picture 0 is the blank, 1 to 10 are the digits and 11 is the minus, in the order of the
    // string below: the digit 7 is picture 8.
    digits.setImages (swatches (12, 20, 28));
    digits.setSize (60, 28);
    const auto shown = [&] { return read (digits, 3, 20, " 0123456789-"); };

    // With three cells, -10 still has room for its sign, but -100 needs them all for digits. 1023
    // loses its thousands, and the zero then in front counts as a leading one.
    for (auto [value, text] : { std::pair { 0, "  0" },
                                { 7, "  7" },
                                { 10, " 10" },
                                { 105, "105" },
                                { 999, "999" },
                                { -5, " -5" },
                                { -10, "-10" },
                                { -99, "-99" },
                                { -100, "100" },
                                { 1023, " 23" } })
    {
        digits.setValue (value);
        EXPECT_EQ (shown(), text);
    }

    digits.setValue (120);
    digits.setBlinkState (BlinkState::firstPhase);
    EXPECT_EQ (shown(), "   ");
    digits.setBlinkState (BlinkState::secondPhase);
    EXPECT_EQ (shown(), "120");
}

/** Keeps the intervals of the timers that run, and never ticks: the test ticks the meter itself. */
struct StillTimers final : WidgetTimers
{
    void startTimer (int timerId, int intervalMs) override { intervals[timerId] = intervalMs; }
    void stopTimer (int timerId) override { intervals[timerId] = 0; }
    int getTimerInterval (int timerId) const override
    {
        // An id that was never started reads as 0, the same as a stopped one.
        return intervals.contains (timerId) ? intervals.at (timerId) : 0;
    }

    std::map<int, int> intervals;
};

struct LevelMeter : testing::Test
{
    LevelMeter()
    {
        meter.setLevel (9); // too early
        // Eleven segments of 16 pixels fill columns 0 to 175. Column 176 is the rim, which shown()
        // samples as its twelfth cell.
        meter.setImages (swatches (2, 177, 12), { 0, 0, 176, 12 });
        meter.setSize (177, 12);
    }

    /** The eleven segments and the rim. */
    std::string shown() { return read (meter, 12, 16, ".#"); }

    void decay (int steps)
    {
        while (steps-- > 0)
            meter.timerCallback (WidgetLevelMeter::decayTimer);
    }

    WidgetLevelMeter meter { "Meter", std::make_unique<StillTimers>() };
};

TEST_F (LevelMeter, OnlyRisesWhenToldAndNeverLightsItsRim)
{
    EXPECT_EQ (shown(), "............");

    // The 3 is lower than the 5 already shown, and 12 and -1 are outside the range, so 5 stays.
    for (auto level : { 5, 3, 12, -1 })
        meter.setLevel (level);

    EXPECT_EQ (shown(), "#####.......");
    EXPECT_EQ (swatchAt (meter, 5 * 16 - 1), 1);

    meter.setLevel (11);
    EXPECT_EQ (shown(), "###########.");
}

TEST_F (LevelMeter, FallsBySegmentsUnderItsPeakAndThenStopsItsTimers)
{
    meter.setLevel (7);
    EXPECT_EQ (meter.getTimerInterval (WidgetLevelMeter::decayTimer), 180);
    EXPECT_EQ (meter.getTimerInterval (WidgetLevelMeter::peakHoldTimer), 2000);

    // The level falls from 7 to 6, but the seventh segment stays lit as the held peak. Four more
    // steps leave a level of 2 below it.
    decay (1);
    EXPECT_EQ (shown(), "#######.....");
    decay (4);
    EXPECT_EQ (shown(), "##....#.....");
    meter.setLevel (4);
    EXPECT_EQ (shown(), "####..#.....");

    meter.timerCallback (WidgetLevelMeter::peakHoldTimer);
    EXPECT_EQ (shown(), "####........");

    decay (4);
    EXPECT_EQ (shown(), "............");
    EXPECT_FALSE (meter.isTimerRunning (WidgetLevelMeter::decayTimer));
    EXPECT_FALSE (meter.isTimerRunning (WidgetLevelMeter::peakHoldTimer));
}

TEST (WidgetSceneLedOpacity, FadesFromTheGlowToTheFullLightOfItsColour)
{
    using enum WidgetSceneLedOpacity::LedState;

    WidgetSceneLedOpacity led ("Led");
    led.setImages (swatches (5, 4, 4));
    led.setSize (4, 4);

    // For colourA the glow is picture 3 and the full light picture 1. At level 128 their reds, 60
    // and 20, mix to about 40, which reads as 2 although picture 2 itself is not drawn.
    for (auto [state, level, picture] : { std::tuple { off, 255, 0 },
                                          { colourA, 0, 0 },
                                          { colourA, 1, 3 },
                                          { colourA, 128, 2 },
                                          { colourA, 255, 1 },
                                          { colourB, 1, 4 },
                                          { colourB, 255, 2 } })
    {
        led.setLedState (state);
        led.setLevel (level);
        EXPECT_EQ (swatchAt (led), picture) << "at level " << level;
    }
}

TEST (WidgetStepLed, IgnoresStepsPastTheLastAndIsDarkWithoutAPicture)
{
    WidgetStepLed led ("Led");
    led.setImages (swatches (4, 4, 4));
    led.setSize (4, 4);

    led.setStep (3);
    led.setStep (4);
    EXPECT_EQ (swatchAt (led), 3);

    // These swatches have the indices 5 and 6. Step 3 now lies past the list, so the first
    // picture, the dark one, is expected.
    led.setImages (swatches (2, 4, 4, 5));
    EXPECT_EQ (swatchAt (led), 5);
}

TEST (Indicators, LetClicksThrough)
{
    WidgetImageSelector lamp ("Lamp");
    WidgetImageComponent picture ("Picture");
    WidgetLabel label ("Label", "Text");

    for (auto* indicator : std::initializer_list<juce::Component*> { &lamp, &picture, &label })
    {
        indicator->setSize (4, 4);
        EXPECT_FALSE (indicator->hitTest (1, 1)) << indicator->getName();
    }
}
} // namespace
} // namespace tvl::test
