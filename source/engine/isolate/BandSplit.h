#pragma once

#include "dsp/Ramp.h"
#include "dsp/Ring.h"
#include "isolate/Crossover.h"

namespace tvl
{
/** The bands of the selectable crossover and their recent past, so that a roll can begin at an onset already gone. */
struct BandSplit
{
    /** A roll reaches back 20 ms and one block at the most. */
    using History = StereoRing<1024>;

    Bands bands;
    PerBand<History> bandRings;

    /** Silent while the crossover is being changed. */
    Ramp gain { 1.0f };
    SelectableCrossover crossover;
    bool hasStarted = false;
};

namespace IsolateFx
{
void reset (BandSplit&);
void splitBandsToRings (BandSplit&, CrossoverChoice, const StereoBlock& bus, const Bands& standardBands);
} // namespace IsolateFx
} // namespace tvl
