#pragma once

#include "scene/FilterEcho.h"

namespace tvl
{
struct HpfLpfEchoState
{
    FilterEchoState echo;
    Ramp topFade; ///< The wide range fades to silence over the knob's last quarter.
};

/** The music gives way to a resonant high-pass or low-pass sweep; each echo keeps the colour it was born with. */
namespace SceneFx
{
EffectOutput hpfEcho (HpfLpfEchoState&, EchoCoreState&, const SceneControls&, const StereoBlock& input);
EffectOutput lpfEcho (HpfLpfEchoState&, EchoCoreState&, const SceneControls&, const StereoBlock& input);
} // namespace SceneFx
} // namespace tvl
