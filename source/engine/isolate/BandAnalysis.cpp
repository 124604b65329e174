/*
 * Splits each block of the bus into bands and tracks how loud each band is. A band's block peak
 * goes to its meter, which gathers peaks into windows, takes the largest and holds it through
 * shallow dips. Filters and meters carry state, so blocks must arrive once each and in order.
 */
#include "isolate/BandAnalysis.h"

namespace tvl
{
namespace
{
constexpr int blocksPerWindow = 50;
constexpr float shallowDip = 0.75f;
constexpr int longDipBlocks = 1800;
constexpr int releaseBlocks = 1500;

/** Compares four values at a time, where a plain search would wait for each comparison in turn. */
template <std::size_t size>
float largestOf (const std::array<float, size>& magnitudes)
{
    // Starting from zero works because magnitudes are never negative.
    std::array<float, 4> lanes {};
    static_assert (size % lanes.size() == 0);

    for (std::size_t i = 0; i < size; i += lanes.size())
        for (std::size_t lane = 0; lane < lanes.size(); ++lane)
            lanes[lane] = std::max (lanes[lane], magnitudes[i + lane]);

    return std::max (std::max (lanes[0], lanes[1]), std::max (lanes[2], lanes[3]));
}
} // namespace

float BandLevelMeter::measure (float blockPeak)
{
    runningPeak = std::max (runningPeak, blockPeak);

    if (++blocksInWindow == blocksPerWindow)
        closeWindow();

    // After the first window, a new peak counts only when its own window closes, up to 49 blocks
    // later.
    if (! inFirstWindow)
        return holdThroughDips (largestOf (windowPeaks));

    heldPeak = initialLevel;
    return holdThroughDips (runningPeak);
}

void BandLevelMeter::closeWindow()
{
    windowPeaks[nextWindow] = runningPeak;
    nextWindow = (nextWindow + 1) % windowPeaks.size();
    runningPeak = 0.0f;
    blocksInWindow = 0;
    inFirstWindow = false;
}

float BandLevelMeter::holdThroughDips (float recentPeak)
{
    heldPeak = std::max (heldPeak, recentPeak);

    // With 0.8 held, a recent peak of 0.62 still reads as 0.8, but 0.5 reads as 0.5 at once.
    const bool inDeepDip = recentPeak < shallowDip * heldPeak;
    const float level = inDeepDip ? recentPeak : heldPeak;
    blocksInDip = inDeepDip ? blocksInDip + 1 : 0;

    if (blocksInDip > longDipBlocks)
    {
        blocksUntilRelease = releaseBlocks;
        blocksInDip = 0;
    }

    // The held peak drops only when this countdown ends, and the countdown runs on even if the dip
    // that started it is over.
    if (blocksUntilRelease > 0 && --blocksUntilRelease == 0)
    {
        heldPeak = recentPeak;
        blocksInDip = 0;
    }

    return level;
}

void IsolateFx::analyseBandPeaks (BandAnalysis& analysis, const StereoBlock& bus)
{
    crossover (analysis.filters, {}, bus, analysis.bands);

    for (auto band : allBands)
    {
        auto& envelope = analysis.bandEnvelope[band];
        std::ranges::transform (analysis.bands[band], envelope.begin(), [] (Frame frame) { return frame.peak(); });
        analysis.bandLevel[band] = analysis.meters[band].measure (largestOf (envelope));
    }
}
} // namespace tvl
