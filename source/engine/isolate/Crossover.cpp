/*
 * Splits a stereo block into low, mid and high bands. The coefficients for each selectable corner
 * are worked out once at start-up, and filterTogether runs a low-pass and a high-pass, each of two
 * equal sections, over a block. The mid band is made in two passes, first above the lower corner
 * and then below the upper one. The selectable version filters only for a choice other than the
 * standard one, for which it copies bands already split.
 */
#include "isolate/Crossover.h"

#include "dsp/FilterDesign.h"

namespace tvl::IsolateFx
{
namespace
{
/** Butterworth sections. Two alike in series make a fourth-order Linkwitz-Riley filter. */
struct Split
{
    BiquadCoefficients below, above;
};

Split splitAt (double frequencyHz)
{
    const auto corner = FilterDesign::prewarped (frequencyHz);
    return { FilterDesign::lowPass (corner), FilterDesign::highPass (corner) };
}

// Indexed by CrossoverChoice. The standard corners have to stay first, since isStandard() and
// standardLowPass() both rely on index 0.
const std::array lowMidSplits { splitAt (284.0), splitAt (100.0), splitAt (500.0) };
const std::array midHighSplits { splitAt (4649.0), splitAt (2500.0), splitAt (6000.0) };

struct Branch
{
    const StereoBlock& in;
    StereoBlock& out;
    CascadeState& state;
};

/** Both filters of a split share one loop, where each fills the time that the other spends waiting for itself. */
void filterTogether (const Split& split, Branch below, Branch above)
{
    using namespace DspFilters;

    if (isSilent (below.in) || isSilent (above.in))
    {
        biquadCascade2 (below.in, below.out, split.below, below.state);
        biquadCascade2 (above.in, above.out, split.above, above.state);
        return;
    }

    RunningBiquad firstBelow (split.below, below.state[0]), secondBelow (split.below, below.state[1]);
    RunningBiquad firstAbove (split.above, above.state[0]), secondAbove (split.above, above.state[1]);

    for (int i = 0; i < blockFrames; ++i)
    {
        // A branch may write over its own input, as each sample is read before it is replaced. But
        // below.out must not be above.in, which is read later.
        below.out[i] = secondBelow (firstBelow (below.in[i]));
        above.out[i] = secondAbove (firstAbove (above.in[i]));
    }

    below.state = { firstBelow.state(), secondBelow.state() };
    above.state = { firstAbove.state(), secondAbove.state() };
}
} // namespace

void crossover (CrossoverState& state, CrossoverChoice choice, const StereoBlock& in, Bands& out)
{
    // This leaves all that lies above the lower corner in out.mid, which the next call filters in
    // place, so the order matters.
    filterTogether (lowMidSplits[choice.lowMid], { in, out.low, state.low }, { in, out.mid, state.aboveLow });
    filterTogether (midHighSplits[choice.midHigh], { out.mid, out.mid, state.mid }, { in, out.high, state.high });
}

void crossover (SelectableCrossover& selected, const StereoBlock& in, const Bands& standardBands, Bands& out)
{
    if (selected.choice.isStandard())
        out = standardBands;
    else
        crossover (selected.filters, selected.choice, in, out);
}

const BiquadCoefficients& standardLowPass()
{
    return lowMidSplits.front().below;
}
} // namespace tvl::IsolateFx
