#pragma once

#include "widgets/Widget.h"

namespace tvl
{
class WidgetRotary;

/** Draws a knob from its pictures. */
class WidgetRotaryLookAndFeel : public juce::LookAndFeel_V2
{
public:
    explicit WidgetRotaryLookAndFeel (const WidgetRotary& knob) : owner (knob) {}

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;

private:
    const WidgetRotary& owner;
};

/** A knob that is turned by dragging sideways. Its sweep is the slider's: see setRotaryParameters(). */
class WidgetRotary : public juce::Slider
{
public:
    explicit WidgetRotary (const juce::String& name);
    ~WidgetRotary() override;

    /** The body, the body under the mouse, an overlay that stands still, and a top that turns with the body. */
    void setImages (const Images&);

private:
    friend WidgetRotaryLookAndFeel;

    Images images;
    WidgetRotaryLookAndFeel rotaryLook { *this };
};
} // namespace tvl
