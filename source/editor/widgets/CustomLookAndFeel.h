#pragma once

#include "widgets/Images.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tvl
{
/** The look of all that the panel's pictures do not cover: text, the settings sheet's boxes, menus and alerts.
    All editors of a process share one, which lives until JUCE shuts down. Message thread. */
class CustomLookAndFeel : public juce::LookAndFeel_V2, private juce::DeletedAtShutdown
{
public:
    JUCE_DECLARE_SINGLETON (CustomLookAndFeel, false)

    ~CustomLookAndFeel() override;

    /** Makes it the look of every component that has none of its own. Each editor calls this; none undoes it. */
    static void install();

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isOver, bool isDown) override;
    void changeToggleButtonWidthToFitText (juce::ToggleButton&) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isDown, int buttonX, int buttonY, int buttonWidth,
                       int buttonHeight, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawMenuBarBackground (juce::Graphics&, int, int, bool, juce::MenuBarComponent&) override {}

    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height, float position,
                                     float minPosition, float maxPosition, juce::Slider::SliderStyle,
                                     juce::Slider&) override;
    int getDefaultScrollbarWidth() override { return 10; }

    int getAlertBoxWindowFlags() override { return juce::ComponentPeer::windowHasDropShadow; }
    void fillResizableWindowBackground (juce::Graphics&, int, int, const juce::BorderSize<int>&,
                                        juce::ResizableWindow&) override;
    void positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarWidth, int,
                                        juce::Button* minimise, juce::Button* maximise, juce::Button* close,
                                        bool) override;

private:
    CustomLookAndFeel();

    void drawPicturedComboBox (juce::Graphics&, juce::Rectangle<int> area, bool isDown, juce::ComboBox&) const;
    void drawMenuItemMark (juce::Graphics&, juce::Rectangle<int> margin, bool isTicked, const juce::Drawable* icon);
    void drawHighlightBar (juce::Graphics&, juce::Rectangle<int> area) const;

    Images comboArrowImages;
    juce::Image highlightBarImage, tickOnImage, tickOffImage;
};
} // namespace tvl
