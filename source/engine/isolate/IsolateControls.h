#pragma once

#include "isolate/Bands.h"

namespace tvl
{
/** What a band does with its knob turned down (min) and up (max). Each effect gives the values, 0 to 3, a meaning. */
struct BandOptions
{
    int min = 0;
    int max = 0;
};

/** Only the Isolator has a fourth value; the other effects take it for their third. */
constexpr int oneOfThree (int option)
{
    return std::min (option, 2);
}

/** Where the bands meet, each 0 to 2. The standard choice is 284 Hz and 4649 Hz. */
struct CrossoverChoice
{
    int lowMid = 0;
    int midHigh = 0;

    bool isStandard() const { return *this == CrossoverChoice {}; }
    bool operator== (const CrossoverChoice&) const = default;
};

/** One block's controls as an Isolate effect sees them, each within its range. */
struct IsolateControls
{
    PerBand<int> knobs;
    PerBand<BandOptions> options;
    CrossoverChoice crossover;
    int beatMs = 0;
};
} // namespace tvl
