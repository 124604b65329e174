/*
 * Holds a control's position and merges its moves into one asynchronous report.
 */
#include "widgets/PositionControl.h"

namespace tvl
{
PositionControl::PositionControl (const juce::String& name) : Component (name)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setRepaintsOnMouseActivity (true);
}

void PositionControl::moveTo (int newPosition, juce::NotificationType notification)
{
    const auto isSilent = notification == juce::dontSendNotification;

    if (newPosition == position || (isSilent && isUpdatePending()))
        return;

    if (! isSilent)
        triggerAsyncUpdate();

    position = newPosition;
    repaint();
}

bool PositionControl::reportPendingMove()
{
    // Made before the report, since a listener may delete the control during it.
    const BailOutChecker checker (this);
    handleUpdateNowIfNeeded();
    return ! checker.shouldBailOut();
}

int PositionControl::zoneAt (int coordinate, int length, int numZones)
{
    // With length 100 and 4 zones, 25 gives zone 1 and 130 is held at 3. numZones must be at least
    // 1.
    return std::clamp (coordinate * numZones / std::max (length, 1), 0, numZones - 1);
}
} // namespace tvl
