#pragma once

namespace tvl
{
/** Knobs reach the engine as whole steps from 0 to this. */
inline constexpr int knobMaximum = 255;

/** Follows a knob one step at a time, so that a jump of the knob is heard as a quick sweep. */
constexpr int stepTowards (int follower, int knob)
{
    if (knob > follower)
        return follower + 1;

    return knob < follower ? follower - 1 : follower;
}
} // namespace tvl
