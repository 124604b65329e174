#pragma once

#include "widgets/WidgetLabel.h"
#include "widgets/WidgetSimpleImageButton.h"

namespace tvl
{
/** The settings sheet. It only builds and places its children: its owner fills them, listens to them and acts. */
class WidgetSettingWindow : public juce::ImageComponent
{
public:
    explicit WidgetSettingWindow (const juce::String& name);

    /** Three lines: the version, the rights, and whatever follows. */
    void setInfoText (const juce::String& text);

    void resized() override;

    juce::ToggleButton plugAndPlayOnButton { "ON" };
    juce::ToggleButton plugAndPlayOffButton { "OFF" };
    juce::ComboBox bodyColourBox { "BodyColour" }; ///< ids 1 Auto, 2 Black, 3 White, 4 Platinum
    WidgetSimpleImageButton okButton { "OK", WithLabel::yes };
    WidgetSimpleImageButton cancelButton { "CANCEL", WithLabel::yes };

private:
    void setUpChoices();
    void setUpLabels();
    void setUpPictures();

    WidgetLabel plugAndPlayLabel { "PnP Label", "Plug&Play" };
    WidgetLabel bodyColourLabel { "BodyColour Label", "Body Color" };
    juce::ImageComponent upperSeparator, lowerSeparator;
    WidgetLabel versionLabel { "Version" };
    WidgetLabel rightsLabel { "RightsLabel" };
    WidgetLabel vstLabel { "VST Plug-In Technology" };
};
} // namespace tvl
