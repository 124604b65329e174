/*
 * Chooses a key's picture from its light, its blink phase and the mouse. Painting and hit testing
 * share that choice, so the area that takes clicks follows the picture shown.
 */
#include "widgets/WidgetBlinkButton.h"

namespace tvl
{
namespace
{
// A picture's index is its mode times 3 plus its slot: over in lit mode is 1 * 3 + 1 = 4. The
// three modes fill 0 to 8, and disabled is 9.
enum Slot
{
    off,
    over,
    on,
    slotsPerMode,
    disabled = 3 * slotsPerMode
};
} // namespace

WidgetBlinkButton::WidgetBlinkButton (const juce::String& name, WithLabel withLabel)
    : WidgetButton (name), BlinkControlInterface (static_cast<Component&> (*this))
{
    if (withLabel == WithLabel::yes)
    {
        label = std::make_unique<WidgetLabel> (name + "Label");
        labelFontHeight = label->getFont().getHeight();
        addAndMakeVisible (*label);
    }
}

void WidgetBlinkButton::setImages (const Images& newImages)
{
    litMode = LitMode::plain;
    WidgetButton::setImages (newImages);
}

void WidgetBlinkButton::setLabelFont (const juce::Font& font)
{
    if (label == nullptr)
        return;

    label->setFont (font);
    labelFontHeight = font.getHeight();
    sizeLabelFont();
}

void WidgetBlinkButton::setLabelJustification (juce::Justification justification)
{
    if (label != nullptr)
        label->setJustificationType (justification);
}

juce::Image WidgetBlinkButton::getCurrentImage() const
{
    // Tests the plain mode's slot but shows the current mode's, so a list with a plain on picture
    // needs one for each mode.
    if (looksPressed())
        return images[on].isValid() ? shownImage (on) : getOverImage();

    return isOver() ? getOverImage() : shownImage (off);
}

juce::Image WidgetBlinkButton::getOverImage() const
{
    return images[over].isValid() ? shownImage (over) : images[off];
}

bool WidgetBlinkButton::hitTest (int x, int y)
{
    // Points outside the picture count as transparent, and so does a null picture.
    return ! getCurrentImage().getPixelAt (x, y).isTransparent();
}

void WidgetBlinkButton::resized()
{
    if (label != nullptr)
        label->setBounds (getLocalBounds());
}

void WidgetBlinkButton::paintButton (juce::Graphics& g, bool, bool)
{
    if (isEnabled())
        drawPicture (g, getCurrentImage());
    else if (images[disabled].isValid())
        drawPicture (g, images[disabled]);
    else
        drawPicture (g, shownImage (off), disabledOpacity);
}

void WidgetBlinkButton::buttonStateChanged()
{
    if (label != nullptr)
        sizeLabelFont();
}

LitMode WidgetBlinkButton::shownMode() const
{
    // Blinking only covers litMode, which shows again once the key is steady.
    if (getBlinkState() == BlinkState::steady)
        return litMode;

    return getBlinkState() == BlinkState::firstPhase ? LitMode::dim : LitMode::lit;
}

juce::Image WidgetBlinkButton::shownImage (int slot) const
{
    return images[static_cast<int> (shownMode()) * slotsPerMode + slot];
}

void WidgetBlinkButton::sizeLabelFont()
{
    // Starts from the stored resting height, so repeated calls do not shrink the text further: 12
    // becomes 11 and stays there. Heights below 1 are left alone, as they would turn negative.
    const auto sinks = looksPressed() && labelFontHeight >= 1.0f;
    label->setFont (label->getFont().withHeight (sinks ? labelFontHeight - 1.0f : labelFontHeight));
}
} // namespace tvl
