#pragma once

#include "panel/Blinker.h"
#include "timing/StepBits.h"

namespace tvl
{
/** What the five track keys, the bank lights and the strip show while the pattern recorder or the sampler plays, while
    BankShift is held, and while a release has taken K-ZONE out of the player's hands.
*/
class PadDisplays : private PanelContext
{
public:
    PadDisplays (const PanelContext& context, Blinker& sharedBlinker) : PanelContext (context), blinker (sharedBlinker)
    {
    }

    /** A track's key when nothing else is going on. An empty sample slot is dim, and a looping one stays lit. */
    void showTrack (Param, bool on);

    void setBankLedState (Param, LitMode);
    void setSequencerTrackFlags (int tracks, SequencerEvent);
    void setSequencerState (int padFlags, SamplerEvent);
    void setBankShiftState (bool held);
    void showBankShiftOff();

    /** Shows everything as it stands, or dims everything, whichever suits the moment. */
    void refreshOrReset();
    void refreshSequencerDisplay();
    void resetPadDisplays();

    /** Has a key blink if it will be on after the release, and dims it if not. */
    void postLedState (Param);

    /** The ticks of the two flash timers. */
    void endPadFlash();
    void endSamplerFlash();

private:
    void updateSequencerPads (int tracks, SequencerEvent);
    void showOverDubStart();
    void setPadFlags (int tracks);
    void refreshPadStates();
    void refreshPadLeds();
    void showTouchRow (int step);
    void showBankShiftOn();
    void setSequencerPadFlags (int padFlags);
    void refreshSequencerPads();

    void setAllTracks (LitMode);
    void postValue (Param);
    void postSelectedTracks();
    bool isKickLooping() const { return state.exchange.bankEditFlags.front(); }

    Blinker& blinker;
};
} // namespace tvl
