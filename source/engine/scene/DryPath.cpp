/*
 * Gives the unprocessed signal its gains for a block: a fade once begun runs to its end, and
 * otherwise the gain glides to the asked level within the block.
 */
#include "scene/DryPath.h"

#include <utility>

namespace tvl::SceneFx
{
namespace
{
MonoBlock followSquared (Ramp& gain, float amount)
{
    auto gains = Ramp (std::sqrt (gain.value())).glideThroughBlock (amount);

    for (auto& value : gains)
        value *= value;

    // The temporary ramp did the gliding, so the lasting one must catch up.
    gain.jumpTo (amount * amount);
    return gains;
}
} // namespace

MonoBlock nextDryGains (DryPath& dry, DryLevel level)
{
    const bool isSquared = level.law == DryLevel::Law::squared;

    if (std::exchange (dry.newCourse, false))
        dry.gain.restartTo (isSquared ? level.amount * level.amount : level.amount);

    if (dry.gain.isMoving())
        return dry.gain.nextBlock();

    if (isSquared)
        return followSquared (dry.gain, level.amount);

    return dry.gain.glideThroughBlock (level.amount);
}
} // namespace tvl::SceneFx
