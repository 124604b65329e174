/*
 * Keeps an index into the inherited pictures and paints the one it points to, faded when disabled.
 * The index is not checked here, so callers must keep it in range.
 */
#pragma once

#include "widgets/Widget.h"

namespace tvl
{
/** Shows one of its pictures. */
class WidgetImageSelector : public Indicator
{
public:
    using Indicator::Indicator;

    int getSelectedIndex() const { return selectedIndex; }
    void setSelectedIndex (int index) { setAndRepaint (*this, selectedIndex, index); }

    juce::Image getCurrentImage() const { return images[selectedIndex]; }

    void paint (juce::Graphics& g) override
    {
        drawPicture (g, getCurrentImage(), isEnabled() ? 1.0f : disabledOpacity);
    }

private:
    int selectedIndex = 0;
};
} // namespace tvl
