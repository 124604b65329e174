#pragma once

#include "customize/WaveHeader.h"
#include "dsp/Block.h"

#include <vector>

namespace tvl
{
/** Decodes a WAV file's frames from `start` up to `end`, which must lie within the file, to stereo at the engine's
    rate. A mono file feeds both sides; of more than two channels the first two are taken. What does not fit into
    `roomFrames` is cut off.
*/
std::vector<Frame> readWaveData (juce::InputStream&, const WaveHeader&, std::int64_t start, std::int64_t end,
                                 std::size_t roomFrames);
} // namespace tvl
