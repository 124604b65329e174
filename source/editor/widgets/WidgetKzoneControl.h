#pragma once

#include "widgets/PositionControl.h"
#include "widgets/WidgetLabel.h"

namespace tvl
{
/** The touch strip: five pads in a row, of which one or none is selected. Letting go leaves the selection as it is. */
class WidgetKzoneControl : public PositionControl
{
public:
    enum class Reason
    {
        pressed,
        released,
        changed
    };

    struct Listener
    {
        virtual ~Listener() = default;
        virtual void kzonePositionChanged (WidgetKzoneControl&, Reason) = 0;
        virtual void kzoneTouched (WidgetKzoneControl&) {}
        virtual void kzoneReleased (WidgetKzoneControl&) {}
    };

    /** What chooses the strip's pictures, besides the mouse. */
    struct Flags
    {
        bool holdOn = false;
        bool touched = false; ///< also set by a press and cleared by its release
        bool padsDimmed = false;
        bool chaseLit = false;
        bool overdubOn = false;
        bool touchRowMuted = false;
    };

    static constexpr int numPads = 5;

    explicit WidgetKzoneControl (const juce::String& name);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** The whole strip: base, held, over, over and held. Then one pad: plain, lit, overlay. Empties the labels. */
    void setImages (const Images&);

    /** 0 to 4, or negative for none. */
    int getPad() const { return getPosition(); }

    /** While the mouse holds the strip, a silent call is ignored. */
    void setPad (int pad, juce::NotificationType);

    const Flags& getFlags() const { return state; }

    /** For example `setFlag (&Flags::holdOn, true)`. */
    void setFlag (bool Flags::*flag, bool isSet) { setAndRepaint (*this, state.*flag, isSet); }

    /** For their texts and styles, from left to right. */
    const juce::OwnedArray<WidgetLabel>& getPadLabels() const { return padLabels; }

    juce::Image getBaseImage() const;
    juce::Image getPadImage() const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    void setPadFromMouse (const juce::MouseEvent&);
    bool notifyPad (Reason);
    void reportMove() override { notifyPad (Reason::changed); }
    void drawBaseAndPad (juce::Graphics&) const;

    Flags state;
    bool mouseHeld = false;
    juce::OwnedArray<WidgetLabel> padLabels;
    juce::ListenerList<Listener> listeners;
};
} // namespace tvl
