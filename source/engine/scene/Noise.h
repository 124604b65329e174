#pragma once

#include "scene/DryPath.h"
#include "scene/EchoTap.h"
#include "scene/SweptFilter.h"

namespace tvl
{
struct NoiseState
{
    SweptFilterState swept;
    Ramp gain;
    EchoTap tap;
    NoiseSource source { 0x67452301, 0xEFCDAB89 };
};

namespace SceneFx
{
/** Adds a sweep of band-passed white noise, with a half-beat echo, on top of the music. Sub1 is its gain. */
EffectOutput noise (NoiseState&, DelayLine&, const SceneControls&);
} // namespace SceneFx
} // namespace tvl
