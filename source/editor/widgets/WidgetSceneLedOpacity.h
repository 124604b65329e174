#pragma once

#include "widgets/Widget.h"

namespace tvl
{
/** A light in two colours that fades from a glow at level 1 to full brightness at level 255.
    Pictures: off, on A, on B, glow A, glow B. */
class WidgetSceneLedOpacity : public Indicator
{
public:
    using Indicator::Indicator;

    enum class LedState
    {
        off,
        colourA,
        colourB
    };

    static constexpr int numLevels = 256;

    LedState getLedState() const { return ledState; }
    void setLedState (LedState newState) { setAndRepaint (*this, ledState, newState); }

    int getLevel() const { return level; }

    /** Levels outside the range are ignored. */
    void setLevel (int newLevel);

    juce::Image getStateImage() const;
    juce::Image getGlowImage() const;

    void paint (juce::Graphics&) override;

private:
    juce::Image imageForColour (int slotA, int slotB) const;

    LedState ledState = LedState::off;
    int level = 0;
};
} // namespace tvl
