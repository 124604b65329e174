#pragma once

#include "dsp/Ramp.h"
#include "isolate/Crossover.h"

namespace tvl
{
/** The bands of the selectable crossover and their recent past, so that a roll can begin at an onset already gone. */
struct BandSplit
{
    /** A roll reaches back 20 ms and one block at the most. */
    using History = StereoRing<1024>;

    /** The newest block in each is the current one. */
    PerBand<History> bandRings;

    /** Silent while the crossover is being changed. */
    Fade fade;
    SelectableCrossover crossover;
    bool hasStarted = false;
};

namespace IsolateFx
{
void reset (BandSplit&);
void splitBandsToRings (BandSplit&, CrossoverChoice, const StereoBlock& bus, const Bands& standardBands);
} // namespace IsolateFx
} // namespace tvl
