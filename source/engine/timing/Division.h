#pragma once

#include <array>
#include <cstddef>

namespace tvl
{
/** The grids of the beat clock, from the longest to the shortest. The fractions are of a beat, not of a bar. */
enum class Division
{
    thirtyTwoBeats,
    sixteenBeats,
    eightBeats,
    sixBeats,
    bar,
    twoBeats,
    threeHalves,
    beat,
    threeQuarters,
    twoThirds,
    half,
    third,
    quarter,
    sixth,
    eighth,
    twelfth,
    sixteenth,
    twentyFourth,
    thirtySecond,
    absoluteSixteenth ///< Stays on the song's own grid wherever a performance starts.
};

constexpr double beatsOf (Division division)
{
    constexpr std::array beats {
        32.0, 16.0,    8.0,  6.0,     4.0,     2.0,      1.5,      1.0,      0.75,     2.0 / 3,
        0.5,  1.0 / 3, 0.25, 1.0 / 6, 1.0 / 8, 1.0 / 12, 1.0 / 16, 1.0 / 24, 1.0 / 32, 1.0 / 16
    };

    return beats[static_cast<std::size_t> (division)];
}

constexpr Division shorterOf (Division a, Division b)
{
    return beatsOf (a) < beatsOf (b) ? a : b;
}

/** The grid that a recorded hit snaps to. */
constexpr Division recordingGrid (bool quantize)
{
    return quantize ? Division::quarter : Division::thirtySecond;
}

inline constexpr int numStripPads = 5;

/** How fast each pad of the K-ZONE strip repeats. */
using PadDivisions = std::array<Division, numStripPads>;
} // namespace tvl
