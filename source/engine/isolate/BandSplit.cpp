#include "isolate/BandSplit.h"

#include <utility>

namespace tvl::IsolateFx
{
void reset (BandSplit& split)
{
    for (auto band : allBands)
        split.bandRings[band].clear();

    split.fade = {};
    split.hasStarted = false;
}

void splitBandsToRings (BandSplit& split, CrossoverChoice choice, const StereoBlock& bus, const Bands& standardBands)
{
    if (! std::exchange (split.hasStarted, true))
        split.crossover = { choice };

    if (choice != split.crossover.choice && split.fade.isSteady())
        split.fade.fadeOut();

    Bands bands;
    crossover (split.crossover, bus, standardBands, bands);

    // The bands are faded rather than the input: the low band rings on for longer than a fade lasts.
    if (! split.fade.isSteady())
    {
        const auto gains = split.fade.nextBlock();

        for (auto band : allBands)
            scale (bands[band], gains);
    }

    for (auto band : allBands)
        split.bandRings[band].push (bands[band]);

    if (split.fade.endBlock())
    {
        split.crossover = { choice };
        split.fade.fadeIn();
    }
}
} // namespace tvl::IsolateFx
