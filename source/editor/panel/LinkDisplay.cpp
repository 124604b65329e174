#include "panel/LinkDisplay.h"

#include "widgets/WidgetImageSelector.h"

namespace tvl
{
LinkDisplay::LinkDisplay (const PanelContext& context) : PanelContext (context)
{
    linkKey.setClickingTogglesState (true);

    linkKey.onClick = [this]
    {
        link.claimDevice (linkKey.getToggleState());
        refresh();
    };

    if (link.getSessionState() == SessionState::claiming)
        link.claimDevice (true);

    link.resetPickup();

    if (link.isConnected())
    {
        link.sendStatusRequest();
        link.sendAllToDevice();
    }

    refresh();
}

void LinkDisplay::refresh()
{
    const bool available = link.isPlugAndPlay() && link.isConnected();
    const bool claimed = link.getSessionState() != SessionState::none;

    controls.get<WidgetImageSelector> (Control::connectLamp).setSelectedIndex (available ? 1 : 0);
    linkKey.setEnabled (available);
    linkKey.setToggleState (claimed, juce::dontSendNotification);
    setAndRepaint (*linkKey.getParentComponent(), live, available && claimed);
}
} // namespace tvl
