/*
 * Sets up and lays out the controls of a settings panel. The constructor prepares choices, label
 * styles and pictures before it adds the children; resized() places them, and setInfoText() fills
 * the three information lines. Pictures have to be there before the layout, which takes the size
 * of the separators from them.
 */
#include "widgets/WidgetSettingWindow.h"

namespace tvl
{
namespace
{
constexpr int labelFontHeight = 17;
constexpr float buttonFontHeight = 15.0f;
constexpr juce::uint32 infoTextColour = 0xffa8acb6;
constexpr int plugAndPlayGroup = 1;
} // namespace

WidgetSettingWindow::WidgetSettingWindow (const juce::String& name) : ImageComponent (name)
{
    setUpChoices();
    setUpLabels();
    setUpPictures();

    for (auto* child : std::initializer_list<Component*> {
             &plugAndPlayLabel, &plugAndPlayOnButton, &plugAndPlayOffButton, &upperSeparator, &bodyColourLabel,
             &bodyColourBox, &lowerSeparator, &versionLabel, &rightsLabel, &vstLabel, &okButton, &cancelButton })
        addAndMakeVisible (child);
}

void WidgetSettingWindow::setUpChoices()
{
    for (auto* button : { &plugAndPlayOnButton, &plugAndPlayOffButton })
    {
        button->setName (button->getButtonText());
        // Buttons of one parent that share a group id other than 0 switch each other off, so On
        // and Off exclude each other.
        button->setRadioGroupId (plugAndPlayGroup);
    }

    // Ids count from 1, as a JUCE combo box keeps 0 for no selection: Auto is 1, Platinum is 4.
    bodyColourBox.addItemList ({ "Auto", "Black", "White", "Platinum" }, 1);
    bodyColourBox.setJustificationType (juce::Justification::left);
}

void WidgetSettingWindow::setUpLabels()
{
    for (auto* label : { &plugAndPlayLabel, &bodyColourLabel, &versionLabel, &rightsLabel, &vstLabel })
        label->setFont (juce::Font (labelFontHeight));

    for (auto* label : { &versionLabel, &rightsLabel, &vstLabel })
        label->setColour (juce::Label::textColourId, juce::Colour (infoTextColour));
}

void WidgetSettingWindow::setUpPictures()
{
    for (auto* separator : { &upperSeparator, &lowerSeparator })
        separator->setImage (embeddedImage ("common/separator.png"));

    const auto normal = embeddedImage ("common/button_normal.png");

    for (auto* button : { &okButton, &cancelButton })
    {
        button->setLabelFont (juce::Font (buttonFontHeight));
        button->setImages (
            { normal, embeddedImage ("common/button_over.png"), embeddedImage ("common/button_down.png"), normal });
    }
}

void WidgetSettingWindow::setInfoText (const juce::String& text)
{
    // Expects two line breaks. In "1.0\nRights\nVST" they are at 3 and 10, so the parts are 0 to
    // 3, 4 to 10, and 11 to the end.
    const auto firstBreak = text.indexOfChar ('\n');
    // This overload takes the start index first. Swapped arguments would still compile.
    const auto secondBreak = text.indexOfChar (firstBreak + 1, '\n');

    versionLabel.setText (text.substring (0, firstBreak), juce::dontSendNotification);
    rightsLabel.setText (text.substring (firstBreak + 1, secondBreak), juce::dontSendNotification);
    vstLabel.setText (text.substring (secondBreak + 1), juce::dontSendNotification);
}

void WidgetSettingWindow::resized()
{
    // The coordinates below are the parent's, so the window's own position is taken off: with the
    // window at x = 366, a child at 386 lands at 20 inside it.
    const auto placeOnPanel = [this] (Component& child, int x, int y, int width, int height)
    { child.setBounds (x - getX(), y - getY(), width, height); };

    const auto separator = upperSeparator.getImage().getBounds();

    placeOnPanel (plugAndPlayLabel, 386, 110, 111, labelFontHeight);
    // The width of 0 lasts only until changeWidthToFitText() at the end, which therefore has to
    // stay after the placing.
    placeOnPanel (plugAndPlayOnButton, 387, 134, 0, 21);
    placeOnPanel (plugAndPlayOffButton, 473, 134, 0, 21);
    placeOnPanel (upperSeparator, 366, 166, separator.getWidth(), separator.getHeight());
    placeOnPanel (bodyColourLabel, 386, 185, 111, labelFontHeight);
    placeOnPanel (bodyColourBox, 387, 207, 131, 21);
    placeOnPanel (lowerSeparator, 366, 238, separator.getWidth(), separator.getHeight());
    placeOnPanel (versionLabel, 580, 125, 271, labelFontHeight);
    placeOnPanel (rightsLabel, 580, 147, 271, labelFontHeight);
    placeOnPanel (vstLabel, 580, 169, 271, labelFontHeight);
    placeOnPanel (okButton, 678, 213, 84, 28);
    placeOnPanel (cancelButton, 768, 213, 84, 28);

    plugAndPlayOnButton.changeWidthToFitText();
    plugAndPlayOffButton.changeWidthToFitText();
}
} // namespace tvl
