/*
 * Opens and closes the settings sheet and carries its choices to the manager. Picking a colour
 * only previews it, and close() then shows whatever colour is stored. Cancelling therefore undoes
 * the preview, while OK keeps it because store() runs before close().
 */
#include "panel/SettingsDialogue.h"

#include "skin/Skin.h"

namespace tvl
{
SettingsDialogue::SettingsDialogue (const PanelContext& context, LinkDisplay& display, SkinShower skinShower)
    : PanelContext (context), linkDisplay (display), showSkin (std::move (skinShower))
{
    controls.get<juce::Button> (Control::settingsButton).onClick = [this] { isOpen() ? close() : open(); };
    window.cancelButton.onClick = [this] { close(); };

    window.okButton.onClick = [this]
    {
        if (isOpen())
            store();

        close();
    };

    // The box reports late, perhaps after the sheet has gone.
    window.bodyColourBox.onChange = [this]
    {
        if (isOpen())
            showSkin (chosenColour());
    };
}

void SettingsDialogue::open()
{
    refreshSettingWindow();
    window.setVisible (true);

    if (window.isShowing())
        window.okButton.grabKeyboardFocus();
}

void SettingsDialogue::close()
{
    if (! isOpen())
        return;

    showSkin (manager.bodyColourSetting);
    window.setVisible (false);
}

void SettingsDialogue::refreshSettingWindow()
{
    const auto colour = manager.bodyColourSetting.load();
    // A fixed colour is shown as the skin it leads to, but automatic stays itself. The box's items
    // must be in the order of BodyColour.
    const auto shownColour = colour == BodyColour::automatic ? colour : skinOf (colour);
    auto& plugAndPlay = manager.link.isPlugAndPlay() ? window.plugAndPlayOnButton : window.plugAndPlayOffButton;

    window.bodyColourBox.setSelectedItemIndex (static_cast<int> (shownColour), juce::dontSendNotification);
    plugAndPlay.setToggleState (true, juce::dontSendNotification);
}

void SettingsDialogue::store()
{
    auto& link = manager.link;

    // The new setting goes in first, because both the status request and linkDisplay.refresh()
    // depend on it.
    link.setPlugAndPlay (window.plugAndPlayOnButton.getToggleState());
    link.resetPickup();

    if (link.isPlugAndPlay() && link.isConnected())
        link.sendStatusRequest();

    linkDisplay.refresh();
    manager.bodyColourSetting = chosenColour();
}
} // namespace tvl
