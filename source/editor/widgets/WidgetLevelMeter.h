#pragma once

#include "widgets/Widget.h"
#include "widgets/WidgetTimers.h"

namespace tvl
{
/** A horizontal bar of eleven segments that jumps up, falls by itself and holds its peak for a while. */
class WidgetLevelMeter : public Indicator
{
public:
    enum TimerId
    {
        peakHoldTimer,
        decayTimer,
        numTimers
    };

    /** The meter falls and lets go of its peak on its owner's clock, which ticks timerCallback(). */
    WidgetLevelMeter (const juce::String& name, std::unique_ptr<WidgetTimers>);

    static constexpr int numSegments = 11;
    static constexpr int numLevels = numSegments + 1;
    static constexpr int peakHoldMs = 2000;
    static constexpr int decayStepMs = 180;

    /** Pictures of the whole meter: unlit, lit. The segments divide the area's width. */
    void setImages (const Images&, juce::Rectangle<int> meterArea);

    int getLevel() const { return level; }

    /** Takes a level above the bar or a new peak. Ignored past the last level, and until there are pictures. */
    void setLevel (int newLevel);

    int getTimerInterval (TimerId id) const { return timers->getTimerInterval (id); }
    bool isTimerRunning (TimerId id) const { return getTimerInterval (id) != 0; }

    void paint (juce::Graphics&) override;
    void timerCallback (int timerId);

private:
    void drawLitSegments (juce::Graphics&, int first, int end) const;
    void drawUnlitSegments (juce::Graphics&, int first, int end) const;
    void drawSegments (juce::Graphics&, const juce::Image&, int first, int end) const;

    const std::unique_ptr<WidgetTimers> timers;
    juce::Rectangle<int> area;
    int level = 0;
    int peakLevel = 0;
};
} // namespace tvl
