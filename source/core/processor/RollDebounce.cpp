/*
 * Spaces out the jumps of a roll by one of two measures. beginBlock() must run for each block: it
 * counts down the wait in blocks and, at intervals, checks by the clock whether blocks come at a
 * live pace. allowsJump() then goes by the clock or by that count.
 */
#include "processor/RollDebounce.h"

#include <algorithm>
#include <utility>

namespace tvl
{
namespace
{
constexpr std::int64_t intervalMicros = 10'000;

/** How long sixteen blocks may take for the host to count as playing live. */
constexpr std::int64_t quickestMicros = 5'000;
constexpr std::int64_t slowestMicros = 30'000;

std::int64_t lap (std::int64_t& lastMicros, std::int64_t nowMicros)
{
    return nowMicros - std::exchange (lastMicros, nowMicros);
}
} // namespace

RollDebounce::RollDebounce (MicrosecondClock timeSource) : clock (std::move (timeSource)) {}

void RollDebounce::beginBlock()
{
    blocksToWait = std::max (blocksToWait - 1, 0);

    if (++blocksSinceCheck < blocksPerInterval)
        return;

    const auto elapsed = lap (realTimeLastMicros, clock());
    realTimeFlag = quickestMicros < elapsed && elapsed < slowestMicros;
    blocksSinceCheck = 0;
}

bool RollDebounce::allowsJump()
{
    if (realTimeFlag)
    {
        // A refused request moves the time on too: after a jump at 0 ms, requests at 6 and 12 ms
        // are both refused. A clock that stands still or runs back allows the jump.
        const auto elapsed = lap (lastTriggerMicros, clock());
        return elapsed <= 0 || elapsed >= intervalMicros;
    }

    if (blocksToWait > 0)
        return false;

    blocksToWait = blocksPerInterval;
    return true;
}
} // namespace tvl
