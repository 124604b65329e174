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
    inputMean = meanWith (block, inputMean, std::max (beatMs * framesPerMs / (4 * blockFrames), 120));
    level = std::max (level, inputMean);
}

void SpiralClipLevel::hearOutput (const StereoBlock& block)
{
    constexpr float minus1Decibel = 0.8912509f;

    for (auto frame : block)
    {
        quietFrames = std::abs (frame.centre()) < 0.001f * level ? quietFrames + 1 : 0;

        if (quietFrames > engineRateHz / 10)
        {
            quietFrames = 0;
            level *= minus1Decibel;
        }
    }

    outputBlocks = std::min (outputBlocks + 1, engineRateHz / blockFrames);
    outputMean = meanWith (block, outputMean, outputBlocks);
}
} // namespace tvl
