#pragma once

#include <algorithm>

/** What the K-ZONE level knob, 0 to 255, does to each signal. */
namespace tvl::KzoneFx
{
/** How far the knob is through one half of its travel, which has a dead band at either end. */
constexpr float travelFrom (int start, int knob)
{
    constexpr int steps = 122;
    return static_cast<float> (std::clamp (knob - start, 0, steps)) / steps;
}

/** The pads, and the roll while it plays the live input: unity at the centre and +6 dB at the top. */
constexpr float padLevel (int knob)
{
    return travelFrom (2, knob) + 0.9952623f * travelFrom (131, knob);
}

/** The roll's repeats, which rise to unity at the centre... */
constexpr float repeatLevel (int knob)
{
    const float remaining = 1.0f - travelFrom (2, knob);
    return 1.0f - remaining * remaining;
}

/** ...while the input gives way to them. */
constexpr float duckedLevel (int knob)
{
    const float travel = travelFrom (2, knob);
    return 1.0f - travel * travel;
}
} // namespace tvl::KzoneFx
