/*
 * Ties the LINK key and its lamp to the state of the link's session. A click hands the key's new
 * state to the link as a claim, and the key then keeps its light until the session ends or
 * showOwnership() corrects it. refresh() works out the rest, and only a lit key on a usable link
 * counts as live.
 */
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

    // A claim that is still pending when the editor opens is made again, ahead of the status
    // request.
    if (link.getSessionState() == SessionState::claiming)
        link.claimDevice (true);

    link.resetPickup();

    if (link.isConnected())
    {
        link.sendStatusRequest();
        link.sendAllToDevice();
    }

    // Until the unit answers, a claim shows as much as ownership does.
    linkKey.setToggleState (link.getSessionState() != SessionState::none, juce::dontSendNotification);
    refresh();
}

void LinkDisplay::refresh()
{
    const bool available = link.isPlugAndPlay() && link.isConnected();

    if (link.getSessionState() == SessionState::none)
        linkKey.setToggleState (false, juce::dontSendNotification);

    controls.get<WidgetImageSelector> (Control::connectLamp).setSelectedIndex (available ? 1 : 0);
    linkKey.setEnabled (available);
    setAndRepaint (*linkKey.getParentComponent(), live, available && linkKey.getToggleState());
}

void LinkDisplay::showOwnership()
{
    linkKey.setToggleState (link.getSessionState() == SessionState::owner, juce::dontSendNotification);
    refresh();
}
} // namespace tvl
