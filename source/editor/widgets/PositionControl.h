#pragma once

#include "widgets/Widget.h"

namespace tvl
{
/** A control that the mouse drags from one whole position to the next. It reports a move in a message of its own,
    once for all the moves since the last report. */
class PositionControl : public juce::Component, public juce::SettableTooltipClient, private juce::AsyncUpdater
{
public:
    // Hides Component::getPosition(); the place on the panel is in getBounds().
    int getPosition() const { return position; }

protected:
    explicit PositionControl (const juce::String& name);

    /** A silent move gives way to one that is still to be reported: it may be the late echo of an earlier report, and
        would undo what the user just did. */
    void moveTo (int newPosition, juce::NotificationType);

    /** Reports a move now instead of later. False if a listener deleted the control. */
    [[nodiscard]] bool reportPendingMove();

    /** Calls the listeners from last to first. False if one of them deleted the control. */
    template <typename Listener, typename Call>
    bool tell (juce::ListenerList<Listener>& listeners, Call&& call)
    {
        const BailOutChecker checker (this);
        listeners.callChecked (checker, call);
        return ! checker.shouldBailOut();
    }

    /** Which of some equal zones holds a coordinate. The first and the last zone reach out without end. */
    static int zoneAt (int coordinate, int length, int numZones);

    Images images;

private:
    virtual void reportMove() = 0;
    void handleAsyncUpdate() final { reportMove(); }

    int position = 0;
};
} // namespace tvl
