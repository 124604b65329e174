#pragma once

#include "dsp/Ramp.h"

namespace tvl
{
/** How much of the unprocessed signal an effect lets past. */
struct DryLevel
{
    enum class Law
    {
        linear,
        squared ///< The gain is the square of `amount`.
    };

    Law law = Law::linear;
    float amount = 1.0f;
};

/** What an effect makes of one block. */
struct EffectOutput
{
    StereoBlock sound {};
    DryLevel dry {};
};

/** The gain of the unprocessed signal. It outlives the effects, so that it never jumps between them. */
struct DryPath
{
    Ramp gain { 1.0f };
    bool newCourse = false; ///< The selection changed: go to the next level with a fade, not within one block.
};

namespace SceneFx
{
MonoBlock nextDryGains (DryPath&, DryLevel);
}
} // namespace tvl
