#pragma once

#include "dsp/Ramp.h"
#include "isolate/Crossover.h"

namespace tvl
{
using BandGains = PerBand<Ramp>;

/** Three bands, each with its own volume. A band's options say how far its knob cuts and boosts. */
struct IsolatorState
{
    BandGains gains;
    SelectableCrossover crossover;
};

namespace IsolateFx
{
void start (IsolatorState&, const IsolateControls&);
StereoBlock isolator (IsolatorState&, const IsolateControls&, const StereoBlock& bus, const Bands& standardBands);

/** An isolator that only cuts. Effects that cut are faded in from it, so a closed band stays closed on the way. */
StereoBlock baseIsolator (BandGains&, const PerBand<int>& knobs, const Bands& standardBands);
} // namespace IsolateFx
} // namespace tvl
