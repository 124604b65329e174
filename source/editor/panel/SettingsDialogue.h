#pragma once

#include "panel/LinkDisplay.h"
#include "widgets/WidgetSettingWindow.h"

namespace tvl
{
/** Works the settings sheet. A body colour is previewed as soon as it is chosen, but nothing is stored before OK. */
class SettingsDialogue : private PanelContext
{
public:
    /** Is given the colour as a setting, which may be `automatic`. */
    using SkinShower = std::function<void (BodyColour)>;

    SettingsDialogue (const PanelContext&, LinkDisplay&, SkinShower);

    bool isOpen() const { return window.isVisible(); }

    /** Hides an open sheet, and shows the stored colour again. */
    void close();

private:
    void open();
    void refreshSettingWindow();
    void store();
    BodyColour chosenColour() const { return static_cast<BodyColour> (window.bodyColourBox.getSelectedItemIndex()); }

    WidgetSettingWindow& window = controls.get<WidgetSettingWindow> (Control::settingsWindow);
    LinkDisplay& linkDisplay;
    const SkinShower showSkin;
};
} // namespace tvl
