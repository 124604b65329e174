/*
 * Draws a number in three cells: paint() lays down the empty cells, then puts the picture from
 * imageForCell() on each, unless the widget is disabled or in the first blink phase.
 */
#include "widgets/WidgetBlinkDigits.h"

namespace tvl
{
namespace
{
enum Slot
{
    emptyCell,
    digitZero,
    minusSign = digitZero + 10
};

constexpr int hundreds = 100, tens = 10, ones = 1;
constexpr int cellPitch = 20;

struct Cell
{
    int placeValue, x;
};

constexpr std::array<Cell, 3> cells { { { hundreds, 0 }, { tens, cellPitch }, { ones, 2 * cellPitch } } };
} // namespace

WidgetBlinkDigits::WidgetBlinkDigits (const juce::String& name)
    : Indicator (name), BlinkControlInterface (static_cast<Component&> (*this))
{
}

void WidgetBlinkDigits::paint (juce::Graphics& g)
{
    for (auto cell : cells)
        drawPicture (g, images[emptyCell], 1.0f, { cell.x, 0 });

    if (isEnabled() && getBlinkState() != BlinkState::firstPhase)
        for (auto cell : cells)
            drawPicture (g, imageForCell (cell.placeValue), 1.0f, { cell.x, 0 });
}

juce::Image WidgetBlinkDigits::imageForCell (int placeValue) const
{
    const auto magnitude = std::abs (value);

    // A leading zero stays blank, but a negative value puts its minus just left of its first
    // digit. For -7 the hundreds are blank (7 < 10), the tens hold the minus (7 >= 1) and the ones
    // hold the 7.
    if (const auto isLeadingZero = magnitude < placeValue && placeValue != ones; isLeadingZero)
        return value < 0 && magnitude >= placeValue / 10 ? images[minusSign] : juce::Image();

    if (placeValue == hundreds && magnitude > maxValue)
        return {};

    return images[digitZero + magnitude / placeValue % 10];
}
} // namespace tvl
