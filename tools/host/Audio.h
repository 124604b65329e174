#pragma once

#include <cstddef>
#include <vector>

namespace tvl::host
{
inline constexpr int lowestRateHz = 1000;
inline constexpr int highestRateHz = 768000;

/** A mono or stereo recording. All channels have the same length. */
struct Audio
{
    std::size_t numFrames() const { return channels.front().size(); }

    int rateHz;
    std::vector<std::vector<float>> channels;
};
} // namespace tvl::host
