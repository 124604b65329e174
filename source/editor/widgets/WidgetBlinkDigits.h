#pragma once

#include "widgets/BlinkControlInterface.h"

namespace tvl
{
/** Three seven-segment digits, dark in the first blink phase. Pictures: the empty cell, digits 0 to 9, minus. */
class WidgetBlinkDigits : public Indicator, public BlinkControlInterface
{
public:
    explicit WidgetBlinkDigits (const juce::String& name);

    /** What three cells have room for. */
    static constexpr int minValue = -99, maxValue = 999;

    int getValue() const { return value; }
    void setValue (int newValue) { setAndRepaint (*this, value, newValue); }

    void paint (juce::Graphics&) override;

private:
    juce::Image imageForCell (int placeValue) const;

    int value = 0;
};
} // namespace tvl
