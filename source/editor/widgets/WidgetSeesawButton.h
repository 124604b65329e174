#pragma once

#include "widgets/WidgetButton.h"

namespace tvl
{
/** A rocker that is pressed on its left or its right half. Pictures: normal, over, down left, down right. */
class WidgetSeesawButton : public WidgetButton
{
public:
    explicit WidgetSeesawButton (const juce::String& name) : WidgetButton (name) {}

    enum class Side
    {
        none,
        right,
        left
    };

    /** Known before listeners hear of a press, and kept through its release. */
    Side getPressedSide() const { return pressedSide; }
    void setPressedSide (Side side) { setAndRepaint (*this, pressedSide, side); }

    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void paintButton (juce::Graphics&, bool, bool) override;

    Side sideAt (int x) const { return x > getWidth() / 2 ? Side::right : Side::left; }
    juce::Image currentImage() const;

    Side pressedSide = Side::none;
};
} // namespace tvl
