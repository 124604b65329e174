#pragma once

#include "widgets/Widget.h"

namespace tvl
{
/** A horizontal bar of eleven segments that jumps up, falls by itself and holds its peak for a while. */
class WidgetLevelMeter : public Indicator, public juce::MultiTimer
{
public:
    using Indicator::Indicator;

    enum TimerId
    {
        peakHoldTimer,
        decayTimer
    };

    static constexpr int numSegments = 11;
    static constexpr int numLevels = numSegments + 1;
    static constexpr int peakHoldMs = 2000;
    static constexpr int decayStepMs = 180;

    /** Pictures of the whole meter: unlit, lit. The segments divide the area's width. */
    void setImages (const Images&, juce::Rectangle<int> meterArea);

    int getLevel() const { return level; }

    /** Takes a level above the bar or a new peak. Ignored past the last level, and until there are pictures. */
    void setLevel (int newLevel);

    void paint (juce::Graphics&) override;
    void timerCallback (int timerId) override;

private:
    void drawLitSegments (juce::Graphics&, int first, int end) const;
    void drawUnlitSegments (juce::Graphics&, int first, int end) const;
    void drawSegments (juce::Graphics&, const juce::Image&, int first, int end) const;

    juce::Rectangle<int> area;
    int level = 0;
    int peakLevel = 0;
};
} // namespace tvl
