#pragma once

#include "scene/FilterEcho.h"

namespace tvl
{
/** Takes one frame and holds it for a length that need not be whole: the fractions add up to an extra frame. */
struct SampleAndHold
{
    Frame next (Frame input, float holdFrames);

    Frame held;
    int holdCount = 1;
    float holdFraction = 0.0f;
};

struct CrushEchoState
{
    FilterEchoState echo;
    SampleAndHold crusher {};
};

namespace SceneFx
{
/** The music gives way to a copy at a falling sample rate, thinned by a resonant high-pass, and to its echoes. */
EffectOutput crushEcho (CrushEchoState&, EchoCoreState&, const SceneControls&, const StereoBlock& input);
} // namespace SceneFx
} // namespace tvl
