#include "isolate/BandSplit.h"

#include <utility>

namespace tvl::IsolateFx
{
namespace
{
/** The bands are faded rather than the input: the low band rings on for longer than a fade lasts. */
void fadeThroughChange (BandSplit& split, CrossoverChoice choice)
{
    const auto gains = split.gain.nextBlock();

    for (auto band : allBands)
        scale (split.bands[band], gains);

    if (! split.gain.isMoving() && split.gain.value() == 0.0f)
    {
        split.crossover = { choice };
        split.gain.moveTo (1.0f);
    }
}
} // namespace

void reset (BandSplit& split)
{
    for (auto band : allBands)
        split.bandRings[band].clear();

    split.gain.jumpTo (1.0f);
    split.hasStarted = false;
}

void splitBandsToRings (BandSplit& split, CrossoverChoice choice, const StereoBlock& bus, const Bands& standardBands)
{
    if (! std::exchange (split.hasStarted, true))
        split.crossover = { choice };

    if (choice != split.crossover.choice && ! split.gain.isMoving())
        split.gain.moveTo (0.0f);

    crossover (split.crossover, bus, standardBands, split.bands);

    if (split.gain.isMoving())
        fadeThroughChange (split, choice);

    for (auto band : allBands)
        split.bandRings[band].push (split.bands[band]);
}
} // namespace tvl::IsolateFx
