/*
 * Keeps the loop's clip level between two measurements: loud input raises it to a running mean of
 * block peaks, and a lasting near-silence at the output lowers it.
 */
#include "scene/SpiralClipLevel.h"

namespace tvl
{
namespace
{
float meanWith (const StereoBlock& block, float mean, int blocksInMean)
{
    float peak = 0.0f;

    for (auto frame : block)
        peak = std::max (peak, std::abs (frame.centre()));

    const auto count = static_cast<float> (blocksInMean);
    return ((count - 1.0f) * mean + peak) / count;
}
} // namespace

void SpiralClipLevel::hearInput (const StereoBlock& block, int beatMs)
{
    constexpr int fewestBlocks = 120;
    const int quarterBeatBlocks = beatMs * framesPerMs / (4 * blockFrames);

    inputMean = meanWith (block, inputMean, std::max (quarterBeatBlocks, fewestBlocks));
    level = std::max (level, inputMean);
}

void SpiralClipLevel::hearOutput (const StereoBlock& block)
{
    constexpr float minus1Decibel = 0.8912509f;
    constexpr float minus60Decibels = 0.001f;

    for (auto frame : block)
    {
        quietFrames = std::abs (frame.centre()) < minus60Decibels * level ? quietFrames + 1 : 0;

        if (quietFrames > engineRateHz / 10)
        {
            quietFrames = 0;
            level *= minus1Decibel;
        }
    }

    // The mean's span grows from one block to a second, so the first output counts in full instead
    // of being averaged with the initial 0.
    outputBlocks = std::min (outputBlocks + 1, engineRateHz / blockFrames);
    outputMean = meanWith (block, outputMean, outputBlocks);
}
} // namespace tvl
