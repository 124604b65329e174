/*
 * Dresses the panel in one skin by walking the layout table a single time. For each row the
 * pictures are loaded, handed to the control in the form its widget class expects, and then
 * measured, since the first picture decides the size of most kinds. Rows that carry a label style
 * have their text set last. The helpers keep no state of their own: the result lives in the
 * controls, with the applied colour noted at the end.
 */
#include "panel/SkinBuilder.h"

#include "skin/PanelLayout.h"
#include "skin/SkinImages.h"
#include "widgets/WidgetLevelMeter.h"
#include "widgets/WidgetSettingWindow.h"

#include <tuple>

namespace tvl
{
namespace
{
juce::Rectangle<int> rectangleOf (PixelBounds bounds)
{
    return { bounds.x, bounds.y, bounds.width, bounds.height };
}

void setDrawables (juce::DrawableButton& button, const Images& images)
{
    // The drawables can be locals, because DrawableButton keeps copies of those it is given.
    std::array<juce::DrawableImage, 8> looks;

    for (int index = 0; auto& look : looks)
        look.setImage (images[index++]);

    // The button takes its eight looks in the order that the pictures come in.
    std::apply ([&button] (auto&... look) { button.setImages (&look...); }, looks);
}

void setPictures (const PanelControls& controls, const LayoutRow& row, const Images& images)
{
    using enum ControlKind;
    const auto control = row.control;

    // The cases are grouped by the class that receives the pictures. Leaving out a default lets
    // the compiler warn about a kind that has no case.
    switch (row.kind)
    {
        case simpleImageButton:
        case seesawButton:
        case blinkButton: return controls.get<WidgetButton> (control).setImages (images);
        case sceneLed:
        case stepLed:
        case blinkDigits:
        case imageSelector: return controls.get<Indicator> (control).setImages (images);
        case image:
        case settingWindow: return controls.get<juce::ImageComponent> (control).setImage (images[0]);
        case levelMeter:
            return controls.get<WidgetLevelMeter> (control).setImages (images, rectangleOf (levelMeterArea));
        case rotary: return controls.get<WidgetRotary> (control).setImages (images);
        case slideSwitch:
            return controls.slideSwitch (control).setup (images, row.travel.numPositions, row.travel.knobSize);
        case kzoneStrip: return controls.strip().setImages (images);
        case releaseLever: return controls.lever().setImages (images);
        case drawableButton: return setDrawables (controls.get<juce::DrawableButton> (control), images);
        case label: return;
    }
}

juce::Justification justificationOf (const LabelStyle& style)
{
    using enum LabelStyle::Justification;

    switch (style.justification)
    {
        case centredLeft: return juce::Justification::centredLeft;
        case centredRight: return juce::Justification::centredRight;
        case bottomLeft: return juce::Justification::bottomLeft;
        case bottomRight: return juce::Justification::bottomRight;
        default: return juce::Justification::centred;
    }
}

juce::Colour inkOf (const LabelStyle& style, BodyColour skin)
{
    // This ink alone depends on the skin, so such a label must be styled anew when the colour
    // changes.
    if (style.ink == LabelStyle::Ink::plainPad)
        return skinLabelColour2 (skin);

    return style.ink == LabelStyle::Ink::black ? juce::Colours::black : juce::Colours::white;
}

juce::Font fontOf (const LabelStyle& style)
{
    return { style.fontHeight, style.weight == LabelStyle::Weight::bold ? juce::Font::bold : juce::Font::plain };
}

void styleLabel (juce::Label& label, const LabelStyle& style, BodyColour skin)
{
    label.setFont (fontOf (style));
    label.setJustificationType (justificationOf (style));
    // The order is top, left, bottom, right. With a sideMargin of 4, a label 48 pixels wide keeps
    // 40 for its text.
    label.setBorderSize ({ 1, style.sideMargin, 1, style.sideMargin });
    label.setColour (juce::Label::textColourId, inkOf (style, skin));

    if (style.text)
        label.setText ({ style.text->data(), style.text->size() }, juce::dontSendNotification);
}

// Finds the labels that a row's style belongs to. The caller must have checked that row.label has
// a value, as it is dereferenced here without a test.
void styleLabels (const PanelControls& controls, const LayoutRow& row, BodyColour skin)
{
    if (row.kind == ControlKind::kzoneStrip)
    {
        for (auto* label : controls.strip().getPadLabels())
            styleLabel (*label, *row.label, skin);
    }
    else if (row.kind == ControlKind::blinkButton)
    {
        auto& pad = controls.get<WidgetBlinkButton> (row.control);
        styleLabel (*pad.getLabel(), *row.label, skin);
        pad.setLabelFont (fontOf (*row.label));
    }
    else
    {
        styleLabel (controls.get<juce::Label> (row.control), *row.label, skin);
    }
}
} // namespace

void buildSkin (PanelControls& controls, BodyColour skin)
{
    const auto replacements = resourcesFolder();

    for (const auto& row : panelLayout)
    {
        const auto images = loadSkinImages (skin, row.pictures, replacements);
        // This is read for a label row too, which lists no pictures, so images needs an element 0
        // even then. boundsWith() ignores the size in that case.
        const PixelSize firstPicture { images[0].getWidth(), images[0].getHeight() };

        setPictures (controls, row, images);
        // A first picture of 20 by 28 makes the tempo digits 60 by 28, three cells side by side,
        // at the row's own x and y.
        controls.get (row.control).setBounds (rectangleOf (boundsWith (row, firstPicture)));

        if (row.label)
            styleLabels (controls, row, skin);
    }

    const auto library = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    controls.get<WidgetSettingWindow> (Control::settingsWindow).setInfoText (infoTextFor (library));
    // The editor compares later colours with this to decide whether a new skin is needed.
    controls.appliedBodyColour = skin;
}

juce::String infoTextFor (const juce::File& library)
{
    const juce::String text = "TVL-7742 Plug-in Ver." TVL_VERSION "\nCopyright Quorvel Corporation\n";
    // The extensions are separated by semicolons and case is ignored, so "X.DLL" gets the extra
    // line and "X.vst3" does not.
    return library.hasFileExtension ("vst;dll") ? text + "VST Plug-In Technology by Steinberg." : text;
}
} // namespace tvl
