#pragma once

#include "dsp/Knob.h"
#include "dsp/OptionRows.h"

#include <algorithm>
#include <array>
#include <cmath>

/** The laws that the Scene effects have in common, from knobs and options to numbers. */
namespace tvl::SceneFx
{
/** A knob counts as off up to here. */
inline constexpr int knobOff = 3;
inline constexpr int knobSpan = knobMaximum - knobOff;

/** How far a knob has come from one step to another: 0 before the first, 1 beyond the second. */
constexpr float progress (int knob, int from, int to)
{
    return std::clamp (static_cast<float> (knob - from) / static_cast<float> (to - from), 0.0f, 1.0f);
}

/** 0 while the knob is off, 1 at its top. */
constexpr float depthOf (int knob)
{
    return progress (knob, knobOff, knobMaximum);
}

/** Most effects come in over the first quarter of the depth knob, and only change their colour from there on. */
constexpr float firstQuarter (int knob)
{
    return std::min (4.0f * depthOf (knob), 1.0f);
}

/** The downward effects swallow the dry signal over the second half of the knob. */
constexpr float sinkingDryGain (int knob)
{
    return std::min (2.0f - 2.0f * depthOf (knob), 1.0f);
}

constexpr float power (float base, int exponent)
{
    float result = 1.0f;

    for (int factor = 0; factor < exponent; ++factor)
        result *= base;

    return result;
}

/** A frequency that moves by the same musical interval with every step of a knob that is on. */
struct FrequencySweep
{
    float baseHz;
    float ratioPerStep;

    double hzAt (int knob) const
    {
        return baseHz * std::pow (double { ratioPerStep }, std::max (knob - knobOff - 1, 0));
    }
};

template <typename Value>
using KnobTable = std::array<Value, knobMaximum + 1>;

/** A rule's value at every step of a knob. Such tables are constants, built when the library is loaded. */
template <typename Rule>
auto forEveryStep (Rule rule)
{
    KnobTable<decltype (rule (0))> table;

    for (int knob = 0; knob <= knobMaximum; ++knob)
        table[knob] = rule (knob);

    return table;
}

/** One such table for each of an option's rows. */
template <typename Row, std::size_t count, typename Rule>
auto forEveryStep (const std::array<Row, count>& rows, Rule rule)
{
    std::array<KnobTable<decltype (rule (rows[0], 0))>, count> tables;

    for (std::size_t n = 0; n < count; ++n)
        tables[n] = forEveryStep ([&] (int knob) { return rule (rows[n], knob); });

    return tables;
}
} // namespace tvl::SceneFx
