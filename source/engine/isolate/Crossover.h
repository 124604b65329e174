#pragma once

#include "dsp/DspFilters.h"
#include "isolate/IsolateControls.h"

namespace tvl
{
/** Four Linkwitz-Riley filters: the mid band passes two of them, the other bands one each. */
struct CrossoverState
{
    CascadeState low, aboveLow, mid, high;
};

/** A crossover that the customization can move. Assign a fresh one to switch, and only while it is not heard. */
struct SelectableCrossover
{
    CrossoverChoice choice;
    CrossoverState filters {};
};

namespace IsolateFx
{
/** Splits a block into three bands that are 6 dB down where they meet and sum to a flat response. */
void crossover (CrossoverState&, CrossoverChoice, const StereoBlock& in, Bands& out);

/** `standardBands` is the same block split at the standard frequencies, which is not worked out twice. */
void crossover (SelectableCrossover&, const StereoBlock& in, const Bands& standardBands, Bands& out);

/** One of the two equal sections of the standard crossover's low band. */
const BiquadCoefficients& standardLowPass();
} // namespace IsolateFx
} // namespace tvl
