/*
 * Latches a rising level in setLevel() and lets it down on two timers: one takes a segment off the
 * bar at each tick, the other drops the held peak in one go. paint() turns level and peakLevel
 * into ranges of segments, which are clipped out of full-size lit and unlit pictures.
 */
#include "widgets/WidgetLevelMeter.h"

namespace tvl
{
namespace
{
enum Slot
{
    unlit,
    lit
};
} // namespace

WidgetLevelMeter::WidgetLevelMeter (const juce::String& name, std::unique_ptr<WidgetTimers> clock)
    : Indicator (name), timers (std::move (clock))
{
}

void WidgetLevelMeter::setImages (const Images& newImages, juce::Rectangle<int> meterArea)
{
    area = meterArea;
    Indicator::setImages (newImages);
}

void WidgetLevelMeter::setLevel (int newLevel)
{
    // With the bar at 3 and the peak at 8, a new 5 lifts the bar but leaves the peak and its hold
    // time alone; a 3 is ignored.
    if (images.isEmpty() || newLevel >= numLevels || newLevel <= std::min (level, peakLevel))
        return;

    if (newLevel > peakLevel)
    {
        peakLevel = newLevel;
        timers->startTimer (peakHoldTimer, peakHoldMs);
    }

    level = newLevel;
    timers->startTimer (decayTimer, decayStepMs);
    repaint();
}

void WidgetLevelMeter::timerCallback (int timerId)
{
    auto& falling = timerId == peakHoldTimer ? peakLevel : level;
    falling = timerId == peakHoldTimer ? 0 : std::max (level - 1, 0);

    // Each timer ends with its own value, until setLevel() starts it again.
    if (falling == 0)
        timers->stopTimer (timerId);

    repaint();
}

void WidgetLevelMeter::paint (juce::Graphics& g)
{
    if (! isEnabled())
    {
        drawPicture (g, images[unlit]);
        return;
    }

    drawLitSegments (g, 0, level);

    // For level 4 and peak 7, segments 0 to 3 are lit, 4 and 5 unlit, 6 lit as the peak, and the
    // rest unlit.
    if (peakLevel > level)
    {
        drawUnlitSegments (g, level, peakLevel - 1);
        drawLitSegments (g, peakLevel - 1, peakLevel);
    }

    // One segment more than can light, for the rim to the right of the area.
    drawUnlitSegments (g, std::max (level, peakLevel), numSegments + 1);
}

void WidgetLevelMeter::drawLitSegments (juce::Graphics& g, int first, int end) const
{
    drawSegments (g, images[lit], first, end);
}

void WidgetLevelMeter::drawUnlitSegments (juce::Graphics& g, int first, int end) const
{
    drawSegments (g, images[unlit], first, end);
}

void WidgetLevelMeter::drawSegments (juce::Graphics& g, const juce::Image& picture, int first, int end) const
{
    // Whole pixels only: an area 115 wide gives segments of 10 and leaves 5 over.
    const auto segmentSize = area.getWidth() / numSegments;
    const juce::Graphics::ScopedSaveState unclipped (g);

    if (g.reduceClipRegion (area.getX() + first * segmentSize, 0, (end - first) * segmentSize, getHeight()))
        drawPicture (g, picture);
}
} // namespace tvl
