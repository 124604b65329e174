#pragma once

#include "dsp/Block.h"

namespace tvl
{
/** Where the spiral's loop clips: at the level of the music, so that the repeats swell to that and no further. */
class SpiralClipLevel
{
public:
    /** Rises to the mean of the input's block peaks over a quarter of a beat. */
    void hearInput (const StereoBlock&, int beatMs);

    /** Sinks by 1 dB for every tenth of a second in which the loop is all but silent. */
    void hearOutput (const StereoBlock&);

    /** When a tail is taken up again it swells from what has lately been heard, not from the music of long ago. */
    void resumeFromOutput() { level = std::min (1.5f * outputMean, 1.0f); }

    float value() const { return level; }

private:
    float level = 0.0f;
    float inputMean = 0.0f;
    float outputMean = 0.0f;
    int outputBlocks = 0;
    int quietFrames = 0;
};
} // namespace tvl
