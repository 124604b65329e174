/*
 * Offers one overload of apply for each kind of event that changes the look of the controls, and
 * passes it to a private method or to the helper in charge. UnitConnection, Ownership and
 * LoadRequested have no overload here, so whoever unpacks an EditorEvent must handle those
 * elsewhere.
 */
#pragma once

#include "panel/Captions.h"
#include "panel/ReleaseChase.h"

namespace tvl
{
/** Turns each event and each tick into the look of the controls. Nothing that it shows goes back to the parameters. */
class ControlRules : private PanelContext
{
public:
    explicit ControlRules (const PanelContext& context) : PanelContext (context) {}

    void apply (Errands::ParameterChanged e) { setControlState (e.id, e.value); }
    void apply (Errands::ButtonBlink e) { blinker.setBlinkState (e.id, e.blinking); }
    void apply (Errands::DisplayChanged e) { setDisplayValue (e.id, e.value); }
    void apply (Errands::DisplayBlink e) { blinker.setTempoBlink (e.blinking); }
    void apply (Errands::SequencerTracks e) { pads.setSequencerTrackFlags (e.tracks, e.kind); }
    void apply (Errands::SamplerPads e) { pads.setSequencerState (e.padFlags, e.kind); }
    void apply (Errands::BankShift e) { pads.setBankShiftState (e.value != 0); }
    void apply (Errands::Led e) { setLedState (e.id, e.state); }
    void apply (Errands::Blink e) { blinker.setReleaseBlink (e.id, e.blinking); }
    void apply (Errands::NudgeDisplay e) { controls.get (Control::nudgePercent).setVisible (e.shown); }
    void apply (Errands::CustomizeLoaded);

    void timerCallback (TimerId);

    // Const is enough, since Captions keeps no data of its own beyond the context.
    const Captions captions { *this };

private:
    void setControlState (Param, int value);
    void setKeyState (Param, int value);
    void setNudgeState (Param, bool pressed);
    void setSlideSwitchState (Param, bool on);
    void updateSceneLedMode();
    void setLedState (Param, int ledState);
    void setKzoneTouchState (bool touched);
    void setDisplayValue (Display, int value);

    // The order of these three matters, because members are built in the order of their
    // declaration: the pads take the blinker, and the chase takes the pads.
    Blinker blinker { *this };
    PadDisplays pads { *this, blinker };
    ReleaseChase chase { *this, pads };
};
} // namespace tvl
