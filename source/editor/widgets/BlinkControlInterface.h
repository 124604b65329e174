#pragma once

#include "widgets/Widget.h"

namespace tvl
{
enum class BlinkState
{
    steady,
    firstPhase,
    secondPhase
};

/** The part of a control that can blink. It has no clock: one timer outside flips all phases, so they stay in step. */
class BlinkControlInterface
{
public:
    explicit BlinkControlInterface (juce::Component& control) : owner (control) {}
    virtual ~BlinkControlInterface() = default;

    BlinkState getBlinkState() const { return blinkState; }
    void setBlinkState (BlinkState newState) { setAndRepaint (owner, blinkState, newState); }

private:
    juce::Component& owner;
    BlinkState blinkState = BlinkState::steady;
};
} // namespace tvl
