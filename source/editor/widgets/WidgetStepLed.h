#pragma once

#include "widgets/Widget.h"

namespace tvl
{
/** A column of lights with one picture for each step, the dark one first. */
class WidgetStepLed : public Indicator
{
public:
    using Indicator::Indicator;

    static constexpr int numSteps = 4;

    int getStep() const { return step; }

    /** Steps past the last are ignored. */
    void setStep (int newStep)
    {
        if (newStep < numSteps)
            setAndRepaint (*this, step, newStep);
    }

    juce::Image getCurrentImage() const { return firstValid (images[step], images[0]); }

    void paint (juce::Graphics& g) override { drawPicture (g, isEnabled() ? getCurrentImage() : images[0]); }

private:
    int step = 0;
};
} // namespace tvl
