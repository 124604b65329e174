#pragma once

#include "widgets/BlinkControlInterface.h"
#include "widgets/WidgetButton.h"
#include "widgets/WidgetLabel.h"

namespace tvl
{
enum class LitMode
{
    plain,
    lit,
    dim
};

/** A backlit key. It blinks from dim to lit, and takes the mouse only where its picture is not transparent. */
class WidgetBlinkButton : public WidgetButton, public BlinkControlInterface
{
public:
    explicit WidgetBlinkButton (const juce::String& name, WithLabel = WithLabel::no);

    /** Off, over and on for each LitMode; then disabled. The key goes back to plain. */
    void setImages (const Images&) override;

    LitMode getLitMode() const { return litMode; }
    void setLitMode (LitMode newMode) { setAndRepaint (*this, litMode, newMode); }

    /** For its text and colours; null on a key without a label. */
    WidgetLabel* getLabel() const { return label.get(); }

    /** The font of the key at rest: pressed, its text is a point smaller. */
    void setLabelFont (const juce::Font&);
    void setLabelJustification (juce::Justification);
    void setBoundsWithLabel (int x, int y, int width, int height) { setBounds (x, y, width, height); }

    juce::Image getCurrentImage() const;
    juce::Image getOverImage() const;

    bool hitTest (int x, int y) override;
    void resized() override;

private:
    void paintButton (juce::Graphics&, bool, bool) override;
    void buttonStateChanged() override;

    LitMode shownMode() const;
    juce::Image shownImage (int slot) const;
    void sizeLabelFont();

    LitMode litMode = LitMode::plain;
    std::unique_ptr<WidgetLabel> label;
    float labelFontHeight = 0.0f;
};
} // namespace tvl
