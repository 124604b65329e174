#pragma once

#include "ParameterMailbox.h"
#include "isolate/CutAdd.h"
#include "isolate/GateDrive.h"
#include "isolate/Isolator.h"
#include "isolate/TransRoll.h"

namespace tvl
{
/** Which effect runs. A change fades the old effect out to a dry signal, and the new one in from there. */
struct IsolateSelection
{
    IsolateEffect currentSelection = IsolateEffect::none;
    bool effectStart = true;

    /** The running effect's options: the mailbox holds the next effect's as soon as that is selected. */
    PerBand<BandOptions> latchedOptions;

    Fade wet;

    /** How much of the dry signal is the base isolator rather than the plain bus. */
    Ramp dryIsIsolated;
};

/** The family of effects that work on three bands with the three isolator knobs. Audio thread only.

    Everything that listens to the input runs in every block, so an effect finds it warm when it is selected.
*/
struct IsolateState
{
    BandAnalysis analysis;
    BandSplit split;
    TransientDetector detector;
    BandGains baseGains;

    /** Frames since the last 1/16-beat line. */
    int sixteenthCounter = 0;

    IsolateSelection selection;
    IsolatorState isolator;
    CutAddState cutAdd;
    TransRollState transRoll;
    GateDriveState gateDrive;
    EffectRings effectRings;
};

namespace IsolateFx
{
/** Leaves no effect selected. The effects themselves begin afresh whenever they are selected. */
void reset (IsolateState&);

void process (IsolateState&, const ParameterMailbox&, StereoBlock& bus);
} // namespace IsolateFx
} // namespace tvl
