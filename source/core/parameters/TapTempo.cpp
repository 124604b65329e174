#include "parameters/TapTempo.h"

#include <algorithm>
#include <cstdlib>

namespace tvl
{
namespace
{
constexpr std::int64_t shortestIntervalMicros = 50;
constexpr std::int64_t pauseMicros = 1'500'000;
constexpr std::int64_t largestDeviationMicros = 255'000;
constexpr std::int64_t largestDeviationPerMille = 167;
constexpr int longestMean = 11;

/** To a hundredth of a beat per minute, from the interval rounded to a tenth of a millisecond. */
double bpmOf (std::int64_t intervalMicros)
{
    const std::int64_t tenthsOfMs = (intervalMicros + 50) / 100;
    const std::int64_t hundredthsOfBpm = (60'000'000 + tenthsOfMs / 2) / tenthsOfMs;
    return static_cast<double> (hundredthsOfBpm) * 0.01;
}
} // namespace

TapTempo::Result TapTempo::tap (std::int64_t nowMicros)
{
    // Two threads that tap at the same instant make one tap, and neither waits.
    if (tapping.test_and_set (std::memory_order_acquire))
        return {};

    const auto result = measure (nowMicros);
    tapping.clear (std::memory_order_release);
    return result;
}

TapTempo::Result TapTempo::measure (std::int64_t nowMicros)
{
    const auto interval = nowMicros - lastTapTime;
    lastTapTime = nowMicros;

    if (forgotten.exchange (false) || interval >= pauseMicros || interval < shortestIntervalMicros)
    {
        tapCount = 0;
        return {};
    }

    if (tapCount == 0)
    {
        tapCount = 1;
        tapInterval = interval;
        return { .marksBeat = true, .secondTap = true, .bpm = bpmOf (tapInterval) };
    }

    return { .marksBeat = true, .bpm = follow (interval) ? std::optional (bpmOf (tapInterval)) : std::nullopt };
}

/** False if the tap broke the rhythm, which makes it the first of a new run. */
bool TapTempo::follow (std::int64_t intervalMicros)
{
    const auto deviation = std::abs (intervalMicros - tapInterval);

    if (deviation > largestDeviationMicros || deviation * 1000 / tapInterval > largestDeviationPerMille)
    {
        tapCount = 0;
        return false;
    }

    if (deviation != 0)
    {
        tapCount = std::min (tapCount + 1, longestMean);
        tapInterval += (intervalMicros - tapInterval) / tapCount;
    }

    return true;
}
} // namespace tvl
