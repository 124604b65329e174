#pragma once

#include "widgets/Widget.h"

namespace tvl
{
/** What the panel's buttons share. However quick a click, listeners hear of one press and one release. */
class WidgetButton : public juce::Button
{
public:
    /** Replaces all pictures. */
    virtual void setImages (const Images&);

    void mouseUp (const juce::MouseEvent&) override;

protected:
    explicit WidgetButton (const juce::String& name);

    /** Held by the mouse, or shown as held through the toggle state. */
    bool looksPressed() const { return isDown() || getToggleState(); }

    Images images;
};

/** Whether a button carries a live text. */
enum class WithLabel : bool
{
    no,
    yes
};
} // namespace tvl
