#pragma once

#include "ParameterMailbox.h"
#include "isolate/BandAnalysis.h"
#include "isolate/BandSplit.h"
#include "isolate/Isolator.h"
#include "isolate/TransientDetector.h"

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
};

namespace IsolateFx
{
/** Clears the rings, so it is not for the audio thread. */
void reset (IsolateState&);

void process (IsolateState&, const ParameterMailbox&, StereoBlock& bus);
} // namespace IsolateFx
} // namespace tvl
