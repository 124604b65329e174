/*
 * Turns presses and drags over a row of pads into a selected pad and tells listeners about it.
 * Mouse events go through setPadFromMouse(), which marks the strip as held and touched and hands
 * the pad to moveTo(); notifyPad() adds the reason to a report. The flags in state, together with
 * the mouse and the selection, decide which pictures paint() puts together.
 */
#include "widgets/WidgetKzoneControl.h"

namespace tvl
{
namespace
{
enum Slot
{
    base,
    baseHeld,
    baseOver,
    baseOverHeld,
    padPlain,
    padLit,
    padOverlay
};

constexpr int padGap = 2;

int cellWidthOf (const juce::Image& pad)
{
    return pad.getWidth() + padGap;
}
} // namespace

WidgetKzoneControl::WidgetKzoneControl (const juce::String& name) : PositionControl (name)
{
    for (int pad = 0; pad < numPads; ++pad)
        addAndMakeVisible (padLabels.add (std::make_unique<WidgetLabel> ("Label" + juce::String (pad))));
}

void WidgetKzoneControl::setImages (const Images& newImages)
{
    images = newImages;

    for (int pad = 0; pad < numPads; ++pad)
    {
        padLabels[pad]->setText ({}, juce::dontSendNotification);
        // Labels follow the width of the pad picture: if that is 40, pad 3 has its label at 3 *
        // (40 + 2) + 2 = 128.
        padLabels[pad]->setBounds (pad * cellWidthOf (images[padPlain]) + 2, 15, 32, 13);
    }

    repaint();
}

void WidgetKzoneControl::setPad (int pad, juce::NotificationType notification)
{
    if (! mouseHeld || notification != juce::dontSendNotification)
        moveTo (pad, notification);
}

// The order of the tests is a priority: padsDimmed beats overdubOn, which beats hold and the
// mouse. The held look needs a selected pad and gives way while the strip is touched.
juce::Image WidgetKzoneControl::getBaseImage() const
{
    if (state.padsDimmed)
        return images[baseHeld];

    if (state.overdubOn)
        return images[state.touchRowMuted ? baseHeld : baseOver];

    const auto isHeld = state.holdOn && ! state.touched && getPad() >= 0;

    if (isMouseOverOrDragging())
        return images[isHeld ? baseOverHeld : baseOver];

    return images[isHeld ? baseHeld : base];
}

juce::Image WidgetKzoneControl::getPadImage() const
{
    if (state.padsDimmed)
        return images[state.chaseLit ? padPlain : padLit];

    if (state.overdubOn)
        return images[state.touchRowMuted ? padPlain : padLit];

    return images[state.touched ? padLit : padPlain];
}

void WidgetKzoneControl::mouseDown (const juce::MouseEvent& event)
{
    // Has to be read before setPadFromMouse() replaces it. Pressing pad 3 when it is already
    // selected sends only kzoneTouched(); coming from pad 2, kzonePositionChanged() goes first.
    const auto padBefore = getPad();
    setPadFromMouse (event);

    // A new strip starts on the first pad without anybody having been told.
    const auto isNews = getPad() != padBefore || getPad() == 0;

    if (! isNews || notifyPad (Reason::pressed))
        tell (listeners, [this] (Listener& listener) { listener.kzoneTouched (*this); });
}

void WidgetKzoneControl::mouseDrag (const juce::MouseEvent& event)
{
    setPadFromMouse (event);
}

void WidgetKzoneControl::mouseUp (const juce::MouseEvent&)
{
    // A change that was reported after the release would leave the pad playing.
    if (! reportPendingMove() || ! notifyPad (Reason::released))
        return;

    // Cleared only after the release was reported, so a silent setPad() from a listener during
    // that report is still ignored.
    mouseHeld = false;
    setFlag (&Flags::touched, false);
    tell (listeners, [this] (Listener& listener) { listener.kzoneReleased (*this); });
}

void WidgetKzoneControl::paint (juce::Graphics& g)
{
    if (! isEnabled())
    {
        drawPicture (g, images[baseHeld], disabledOpacity);
        return;
    }

    drawBaseAndPad (g);

    for (int pad = 0; pad < numPads; ++pad)
        drawPicture (g, images[padOverlay], 1.0f, { pad * cellWidthOf (images[padOverlay]) - padGap, 0 });
}

void WidgetKzoneControl::drawBaseAndPad (juce::Graphics& g) const
{
    // The pad is drawn first and its cell cut out of the clip region, so the base fills the rest
    // without covering it. The saved state restores the clip for the overlays that paint() draws
    // next.
    const juce::Graphics::ScopedSaveState unclipped (g);

    if (const auto pad = getPadImage(); getPad() >= 0 && pad.isValid())
    {
        const juce::Rectangle cell (getPad() * cellWidthOf (pad), 0, cellWidthOf (pad), getHeight());
        drawPicture (g, pad, 1.0f, cell.getPosition());
        g.excludeClipRegion (cell);
    }

    drawPicture (g, getBaseImage());
}

void WidgetKzoneControl::setPadFromMouse (const juce::MouseEvent& event)
{
    mouseHeld = true;
    setFlag (&Flags::touched, true);

    if (isEnabled())
        moveTo (zoneAt (event.x, getWidth(), numPads), juce::sendNotificationAsync);
}

bool WidgetKzoneControl::notifyPad (Reason reason)
{
    return tell (listeners, [this, reason] (Listener& listener) { listener.kzonePositionChanged (*this, reason); });
}
} // namespace tvl
