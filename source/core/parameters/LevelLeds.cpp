/*
 * Turns a level into a number of LEDs by counting the thresholds it reaches: 0.5 reaches four, and
 * anything below 0.1 none.
 */
#include "parameters/LevelLeds.h"

#include <algorithm>
#include <array>

namespace tvl
{
int levelToLedCount (float level)
{
    // -20, -14, -11, -8, -6, -5, -4, -2, 0, +4 and +9 dB.
    static constexpr std::array thresholds { 0.1f,        0.19952624f, 0.2818383f, 0.39810717f, 0.5011872f, 0.56234133f,
                                             0.63095737f, 0.7943282f,  1.0f,       1.5848932f,  2.818383f };

    // A level exactly on a threshold counts, so 1.0 lights nine.
    return static_cast<int> (
        std::ranges::count_if (thresholds, [level] (float threshold) { return level >= threshold; }));
}
} // namespace tvl
