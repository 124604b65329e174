#pragma once

#include "scene/FilterEcho.h"

namespace tvl::SceneFx
{
/** Lifts one band out of the music, which plays on untouched, and echoes both. */
EffectOutput bpfEcho (FilterEchoState&, EchoCoreState&, const SceneControls&, const StereoBlock& input);
} // namespace tvl::SceneFx
