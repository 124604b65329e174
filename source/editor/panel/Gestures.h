#pragma once

#include "panel/Captions.h"

namespace tvl
{
/** Turns what the mouse does to the unit's controls into changes of their parameters. */
class Gestures final : private PanelContext,
                       private WidgetReleaseLever::Listener,
                       private WidgetSlideSwitchKnob::Listener,
                       private WidgetKzoneControl::Listener
{
public:
    Gestures (const PanelContext&, ParameterManager::Host&, const Captions&);

    /** A host may close the window in the middle of a gesture. Whatever the mouse holds is then let go. */
    ~Gestures() override;

private:
    void connectKeys();
    void connectKnob (Param);
    void disconnect();

    void pressMomentary (Param, bool down);
    void nudgeRockerMoved();
    void move (Param, int value);
    void playPad (int pad);
    void liftFromPad();

    void releaseLeverMoved (WidgetReleaseLever&) override;
    void slideSwitchMoved (WidgetSlideSwitchKnob&) override;
    void kzonePositionChanged (WidgetKzoneControl&, WidgetKzoneControl::Reason) override;
    void kzoneTouched (WidgetKzoneControl&) override;
    void kzoneReleased (WidgetKzoneControl&) override;

    ParameterManager::Host& host;
    const Captions& captions;

    /** The keys, the strip and the lever, while they are away from their rest because of the mouse. */
    ParamSet held;
};
} // namespace tvl
