#pragma once

#include "parameters/ControlState.h"

namespace tvl
{
/** One of the unit's twelve pattern keys: a row of six for Delete and another for Mute. */
struct SequencerKey
{
    bool mutes;

    /** A track button, or the strip's touch. */
    Param target;
};

/** What the track buttons do besides sounding: choose a bank, start and stop a loop, edit the pattern. Any thread. */
namespace BankEdits
{
/** These two take a change of value, and return true if they have used it up. */
bool handleBankShift (ControlState&, Param, int value);
bool handleOverDubEdit (ControlState&, Param, int value);

/** A track button is pressed. Says whether the audio thread is to hear a hit. */
Edge bankEditButton (ControlState&, Param track);

/** A bank button goes on: only loops that the new bank can carry on keep playing. */
void selectBank (ControlState&, Param bankButton);

/** Ends the loops once no bank is active. */
void flushBankEdits (ControlState&);
void stopLoops (ControlState&);

/** Selects the last of the tracks that a pattern step plays, unseen by the listeners. */
void selectTrackFlag (ControlState&, int stepBits);

void sequencerEditPressed (ControlState&, SequencerKey);
} // namespace BankEdits
} // namespace tvl
