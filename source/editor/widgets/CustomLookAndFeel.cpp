/*
 * Paints buttons, combo boxes, menus and window parts in place of JUCE's V2 look. The constructor
 * loads the embedded pictures and copies the colour table into this object. Painters of a button
 * or box ask the component for its colours, so one set there beats the table; the menu painters
 * ask this object. install() creates the single instance and makes it the desktop's default.
 * Painters that share a Graphics depend on the order of calls, since colour, opacity and font stay
 * set from one step to the next.
 */
#include "widgets/CustomLookAndFeel.h"

namespace tvl
{
namespace
{
struct ColourRow
{
    int id;
    // Alpha comes first: 0x99434343 is a grey with alpha 153 of 255, or 60%.
    juce::uint32 argb;
};

/** Where we differ from the base class. */
constexpr auto colourTable = std::to_array<ColourRow> ({
    { juce::TextButton::textColourOnId, 0xfff8f8f8 },
    { juce::TextButton::textColourOffId, 0xfff8f8f8 },
    { juce::ToggleButton::textColourId, 0xfff8f8f8 },
    { juce::TextEditor::backgroundColourId, 0xff202030 },
    { juce::TextEditor::textColourId, 0xfff8f8f8 },
    { juce::TextEditor::highlightColourId, 0xfff8f8f8 },
    { juce::TextEditor::focusedOutlineColourId, 0x00000000 },
    { juce::TextEditor::shadowColourId, 0x00000000 },
    { juce::CaretComponent::caretColourId, 0xfff8f8f8 },
    { juce::Label::textColourId, 0xfff8f8f8 },
    { juce::PopupMenu::backgroundColourId, 0xff282828 },
    { juce::PopupMenu::textColourId, 0xffe2e2e2 },
    { juce::PopupMenu::headerTextColourId, 0xffe2e2e2 },
    { juce::PopupMenu::highlightedTextColourId, 0xffe2e2e2 },
    { juce::PopupMenu::highlightedBackgroundColourId, 0x802222ff },
    { juce::ComboBox::textColourId, 0xffffffff },
    { juce::ComboBox::backgroundColourId, 0x99434343 },
    { juce::Slider::textBoxTextColourId, 0xffffffff },
    { juce::Slider::textBoxBackgroundColourId, 0x99434343 },
    { juce::DocumentWindow::textColourId, 0xffa8a8a8 },
    { juce::AlertWindow::backgroundColourId, 0xff383838 },
    { juce::AlertWindow::textColourId, 0xffa5a5a5 },
    { juce::AlertWindow::outlineColourId, 0xff383838 },
    { juce::ProgressBar::backgroundColourId, 0xff383838 },
    { juce::ProgressBar::foregroundColourId, 0xffffffff },
    { juce::DrawableButton::backgroundColourId, 0x01004011 },
    { juce::DrawableButton::backgroundOnColourId, 0x01004012 },
});

struct Family
{
    const char* name;
    // The family's own name for its upright, normal weight. It differs between families, so a
    // search for "Regular" alone would miss one that calls it "Book".
    const char* plainStyle;
};

/** On Linux a typeface that is not installed draws nothing, so Verdana is followed by its closest free relative. */
constexpr auto sansSerifFamilies = std::to_array<Family> ({ { "Verdana", "Regular" }, { "DejaVu Sans", "Book" } });

// Indexes into comboArrowImages. The order must match the one in which the constructor fills that
// list.
enum ArrowSlot
{
    arrowNormal,
    arrowOver,
    arrowDown,
    arrowDisabled
};

// Text takes 85% of the control's height, up to 24: a height of 20 gives 17, and a height of 40
// would give 34 but is held at 24.
float fontHeightFor (const juce::Component& control)
{
    return std::min (static_cast<float> (control.getHeight()) * 0.85f, 24.0f);
}

/** For a box too tall for the arrow's picture. */
void drawPlainComboBox (juce::Graphics& g, juce::Rectangle<int> area, juce::Rectangle<float> button, bool isDown,
                        const juce::ComboBox& box)
{
    const auto background = box.findColour (juce::ComboBox::backgroundColourId);
    const auto accent = box.findColour (juce::ComboBox::buttonColourId);

    g.fillAll (background);
    // At rest the button gets a second coat of the background. With the table's 60% alpha, two
    // coats cover 84%, which sets the button off from the box. Pressed, button and arrows swap
    // their colours.
    g.setColour (isDown ? accent : background);
    g.fillRect (button);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (area);

    // A disabled box keeps its frame but shows no arrows.
    if (! box.isEnabled())
        return;

    // Turns fractions of the button's size into points, so the arrows scale with it. In a button
    // 20 wide and 40 high, the upper arrow has its tip at (10, 6) and its base at y = 18, from x =
    // 4 to x = 16.
    const auto at = [button] (float x, float y) { return button.getRelativePoint (x, y); };

    juce::Path arrows;
    arrows.addTriangle (at (0.5f, 0.15f), at (0.8f, 0.45f), at (0.2f, 0.45f));
    arrows.addTriangle (at (0.5f, 0.85f), at (0.8f, 0.55f), at (0.2f, 0.55f));
    g.setColour (isDown ? background : accent);
    g.fillPath (arrows);
}

// A faint dark line with a light one just below it looks like a groove cut into the menu.
void drawMenuSeparator (juce::Graphics& g, juce::Rectangle<float> item)
{
    const auto left = item.getX() + 5.5f, right = item.getRight() - 5.5f, y = item.getCentreY();

    g.setColour (juce::Colour (0x33000000));
    g.drawLine (left, y, right, y);
    g.setColour (juce::Colour (0x66ffffff));
    g.drawLine (left, y + 1.0f, right, y + 1.0f);
}

// Fills with whatever colour and opacity are current, so the arrow matches the item's text. For an
// item 20 high and a size of 10, the base lies 12 from the right edge and the tip 6.
void drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<float> item, float size)
{
    const auto x = item.getRight() - 0.6f * item.getHeight(), y = item.getCentreY();

    juce::Path arrow;
    arrow.addTriangle (x, y - size / 2, x, y + size / 2, x + 0.6f * size, y);
    g.fillPath (arrow);
}
} // namespace

JUCE_IMPLEMENT_SINGLETON (CustomLookAndFeel)

CustomLookAndFeel::CustomLookAndFeel()
    : comboArrowImages { embeddedImage ("common/combo_arrow_normal.png"), embeddedImage ("common/combo_arrow_over.png"),
                         embeddedImage ("common/combo_arrow_down.png"),
                         embeddedImage ("common/combo_arrow_disabled.png") },
      highlightBarImage (embeddedImage ("common/highlight_bar.png")),
      tickOnImage (embeddedImage ("common/tick_on.png")),
      tickOffImage (embeddedImage ("common/tick_off.png"))
{
    for (auto row : colourTable)
        setColour (row.id, juce::Colour (row.argb));
}

CustomLookAndFeel::~CustomLookAndFeel()
{
    // Without this the singleton's pointer would outlive the object, and getInstance() would
    // return a deleted look.
    clearSingletonInstance();
}

void CustomLookAndFeel::install()
{
    juce::Desktop::getInstance().setDefaultLookAndFeel (getInstance());
}

// Replaces only JUCE's placeholder name for the default sans serif font. Fonts that name a real
// family go to the base class, as does the placeholder when no listed family has the wanted style.
juce::Typeface::Ptr CustomLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    if (font.getTypefaceName() != juce::Font::getDefaultSansSerifFontName())
        return LookAndFeel_V2::getTypefaceForFont (font);

    for (auto family : sansSerifFamilies)
    {
        // Bold and italic fonts keep their own style name; a plain one takes the name that this
        // family uses.
        const auto style = font.isBold() || font.isItalic() ? font.getTypefaceStyle() : family.plainStyle;

        // A family that is not installed lists no styles, so this one test covers both a missing
        // family and a missing style.
        if (juce::Font::findAllTypefaceStyles (family.name).contains (style))
            return juce::Typeface::createSystemTypefaceFor (juce::Font (family.name, style, font.getHeight()));
    }

    return LookAndFeel_V2::getTypefaceForFont (font);
}

void CustomLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    if (button.hasKeyboardFocus (true))
    {
        // The colour table makes this outline fully transparent, so it shows only where a button
        // sets a colour of its own.
        g.setColour (button.findColour (juce::TextEditor::focusedOutlineColourId));
        g.drawRect (button.getLocalBounds());
    }

    const auto& box = button.getToggleState() ? tickOnImage : tickOffImage;
    // Takes the picture to be square, as its width also serves as its height. In a button 24 high,
    // a 16-pixel box would start at y = 4.
    drawPicture (g, box, 1.0f, { 4, (button.getHeight() - box.getWidth()) / 2 });

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (fontHeightFor (button));

    // Has to follow setColour(), which would bring back the full opacity.
    if (! button.isEnabled())
        g.setOpacity (0.5f);

    // The box starts at 4, so trimming its width plus 8 leaves a gap of 4 before the text.
    const auto textArea = button.getLocalBounds().withTrimmedLeft (box.getWidth() + 8).withTrimmedRight (2);
    g.drawFittedText (button.getButtonText(), textArea, juce::Justification::centredLeft, 10);
}

void CustomLookAndFeel::changeToggleButtonWidthToFitText (juce::ToggleButton& button)
{
    const auto height = button.getHeight();
    const juce::Font font (static_cast<float> (std::min (height, 17)));

    // Leaves room for the box and the gaps beside the text. At a height of 20 the font is 17, as
    // in drawToggleButton(), and the button becomes 28 wider than its text.
    button.setSize (font.getStringWidth (button.getButtonText()) + std::min (height, 24) + 8, height);
}

void CustomLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isDown, int buttonX, int buttonY,
                                      int buttonWidth, int buttonHeight, juce::ComboBox& box)
{
    const juce::Rectangle area (width, height), button (buttonX, buttonY, buttonWidth, buttonHeight);

    // The arrow has a fixed size, so only a box at most 4 pixels taller than the picture uses it.
    // With a 16-pixel arrow, a height of 20 is pictured and 21 is drawn plain. A null picture has
    // height 0, which sends nearly all boxes to the plain version.
    if (height <= comboArrowImages[arrowNormal].getHeight() + 4)
        drawPicturedComboBox (g, area, isDown, box);
    else
        drawPlainComboBox (g, area, button.toFloat(), isDown, box);
}

void CustomLookAndFeel::drawPicturedComboBox (juce::Graphics& g, juce::Rectangle<int> area, bool isDown,
                                              juce::ComboBox& box) const
{
    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));
    // Dark above and to the left, light below and to the right: the box looks sunken.
    drawBevel (g, 0, 0, area.getWidth(), area.getHeight(), 1, juce::Colour (0x99393939), juce::Colour (0x99949494));

    // The mouse test includes child components, because the box's text is a child that would
    // otherwise hide the mouse from it.
    const auto isHighlighted = box.isEnabled() && (box.hasKeyboardFocus (false) || box.isMouseOver (true));
    // The first match wins: disabled beats pressed, and pressed beats highlighted.
    const auto arrow = ! box.isEnabled() ? arrowDisabled : isDown ? arrowDown : isHighlighted ? arrowOver : arrowNormal;
    drawPicture (g, comboArrowImages[arrow], 1.0f, area.getBottomRight().translated (-18, -19));

    // Stops the bar where the arrow starts. In a box 100 wide, the trimmed area ends at 84 and the
    // bar, inset by 2, at 82, which is also the arrow's left edge.
    if (isHighlighted)
        drawHighlightBar (g, area.withTrimmedRight (16));
}

juce::Font CustomLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    return { fontHeightFor (box) };
}

void CustomLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
}

void CustomLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                           bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                           const juce::String& text, const juce::String& shortcutKeyText,
                                           const juce::Drawable* icon, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        drawMenuSeparator (g, area.toFloat());
        return;
    }

    // The bar comes before the text colour is set, because it changes the opacity of the context.
    // A highlighted item ignores a text colour of its own.
    if (isHighlighted)
    {
        drawHighlightBar (g, area);
        g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour (textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId));
    }

    // Applies to the colour just set, so it must come after both branches above.
    if (! isActive)
        g.setOpacity (disabledOpacity);

    const auto menuFont = getPopupMenuFont();
    // Shrinks the font where the row is too low for it: a row of 20 allows at most about 15.4.
    const auto font = menuFont.withHeight (std::min (menuFont.getHeight(), area.toFloat().getHeight() / 1.3f));
    g.setFont (font);

    auto textArea = area.withTrimmedRight (4);
    // removeFromLeft() also cuts the margin off textArea, so text starts to the right of it
    // whether or not the item has a mark. A row 20 high gives a margin of 25.
    drawMenuItemMark (g, textArea.removeFromLeft (area.getHeight() * 5 / 4), isTicked, icon);
    g.drawFittedText (text, textArea, juce::Justification::centredLeft, 1);

    g.setFont (font.withHeight (font.getHeight() * 0.75f).withHorizontalScale (0.95f));
    g.drawText (shortcutKeyText, textArea.withTrimmedRight (4), juce::Justification::centredRight, true);

    // Sized by the menu's full font, so the arrow does not shrink along with the text in a low
    // row.
    if (hasSubMenu)
        drawSubMenuArrow (g, area.toFloat(), 0.6f * menuFont.getAscent());
}

void CustomLookAndFeel::drawMenuItemMark (juce::Graphics& g, juce::Rectangle<int> margin, bool isTicked,
                                          const juce::Drawable* icon)
{
    const auto area = margin.reduced (2, 1).toFloat();

    // An icon takes the place of the tick, so a ticked item that has an icon shows no tick.
    if (icon != nullptr)
    {
        icon->drawWithin (g, area, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          1.0f);
    }
    else if (isTicked)
    {
        const auto tick = getTickShape (1.0f);
        // The tick is as high as the current font's ascent, so the caller must set the item's font
        // first.
        const auto tickArea = area.withSizeKeepingCentre (area.getWidth(), g.getCurrentFont().getAscent());
        g.fillPath (tick, tick.getTransformToScaleToFit (tickArea, true));
    }
}

void CustomLookAndFeel::drawHighlightBar (juce::Graphics& g, juce::Rectangle<int> area) const
{
    // Images are drawn with the context's current opacity, so a value left by earlier drawing
    // would fade the bar.
    g.setOpacity (1.0f);
    g.drawImage (highlightBarImage, area.reduced (2, 1).toFloat());
}

void CustomLookAndFeel::drawLinearSliderBackground (juce::Graphics& g, int x, int y, int width, int height,
                                                    float position, float minPosition, float maxPosition,
                                                    juce::Slider::SliderStyle style, juce::Slider& slider)
{
    // The three horizontal styles get no background at all; the other styles keep the one from the
    // base class.
    if (style != juce::Slider::LinearHorizontal && style != juce::Slider::TwoValueHorizontal
        && style != juce::Slider::ThreeValueHorizontal)
        LookAndFeel_V2::drawLinearSliderBackground (g, x, y, width, height, position, minPosition, maxPosition, style,
                                                    slider);
}

void CustomLookAndFeel::fillResizableWindowBackground (juce::Graphics& g, int, int, const juce::BorderSize<int>&,
                                                       juce::ResizableWindow&)
{
    g.fillAll (juce::Colours::black);
}

void CustomLookAndFeel::positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY,
                                                       int titleBarWidth, int, juce::Button* minimise,
                                                       juce::Button* maximise, juce::Button* close, bool)
{
    constexpr int size = 23;
    juce::Rectangle slots (titleBarX, titleBarY + 4, titleBarWidth - 3, size);

    // Slots are handed out from the right. The slot is cut off before the null test, so a missing
    // button leaves a gap and the others keep their places. For a title bar at x = 0 that is 200
    // wide, close starts at 174, maximise at 151 and minimise at 128.
    for (auto* button : { close, maximise, minimise })
        if (const auto slot = slots.removeFromRight (size); button != nullptr)
            button->setBounds (slot);
}
} // namespace tvl
