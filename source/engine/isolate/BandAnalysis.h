#pragma once

#include "isolate/Crossover.h"

namespace tvl
{
/** A band's level: its highest peak of the last 0.8 s, held through dips of less than a quarter. */
class BandLevelMeter
{
public:
    /** What is assumed of the time before the first block. */
    static constexpr float initialLevel = 0.05f;

    BandLevelMeter() { windowPeaks.fill (initialLevel); }

    /** Takes the peak of the next block and gives the level. */
    float measure (float blockPeak);

private:
    void closeWindow();
    float holdThroughDips (float recentPeak);

    std::array<float, 24> windowPeaks;
    std::size_t nextWindow = 0;
    bool inFirstWindow = true;
    int blocksInWindow = 0;
    float runningPeak = 0.0f;

    float heldPeak = initialLevel;
    int blocksInDip = 0;
    int blocksUntilRelease = 0;
};

/** What the current block holds in each band of the standard crossover, before any Isolate effect. */
struct BandAnalysis
{
    Bands bands;

    /** The louder side's magnitude, frame by frame. */
    PerBand<MonoBlock> bandEnvelope;
    PerBand<float> bandLevel { BandLevelMeter::initialLevel, BandLevelMeter::initialLevel,
                               BandLevelMeter::initialLevel };

    CrossoverState filters;
    PerBand<BandLevelMeter> meters;
};

namespace IsolateFx
{
void analyseBandPeaks (BandAnalysis&, const StereoBlock& bus);
}
} // namespace tvl
