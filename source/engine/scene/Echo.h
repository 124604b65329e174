#pragma once

#include "dsp/DspFilters.h"
#include "scene/DryPath.h"
#include "scene/EchoTap.h"
#include "scene/SceneControls.h"

namespace tvl
{
/** One feedback delay: Sub1 picks its time, the depth knob sets its level and feedback, and Sub2 thins it out. */
struct EchoState
{
    EchoTap tap;
    Ramp inputGain, feedback, level;

    int filterType = 0;
    int filterKnob = 0; ///< Sub2, followed one step per half block.
    ResonantState filter {};
    Fade filterFade {};
};

namespace SceneFx
{
/** Starts the effect when that is due, and runs its delay line. Returns the repeats. */
StereoBlock echoInit (EchoState&, DelayLine&, const SceneControls&, const StereoBlock& input);

/** Gives the repeats their high-pass and their level. The filter is outside the loop, so it takes nothing for good. */
EffectOutput echoFilters (EchoState&, const SceneControls&, StereoBlock repeats);
} // namespace SceneFx
} // namespace tvl
