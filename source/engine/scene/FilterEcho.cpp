/*
 * Joins a filter's sound with its echoes. replaceAndEcho builds the echo input from the input's
 * remaining share and the filtered signal, and withEchoes band-limits it and runs the core.
 */
#include "scene/FilterEcho.h"

#include "dsp/FilterDesign.h"

namespace tvl::SceneFx
{
StereoBlock withEchoes (FilterEchoState& state, EchoCoreState& core, const SceneControls& controls,
                        const StereoBlock& filtered, StereoBlock echoInput)
{
    echoBandLimit (state.bandLimit, controls.options, echoInput);

    auto sound = scaled (filtered, controls.inputFade);
    // The echoes bypass the input fade, so they ring on after it has shut.
    addScaled (sound, echoCore (core, controls, echoInput), controls.wet);
    return sound;
}

EffectOutput replaceAndEcho (FilterEchoState& state, EchoCoreState& core, const SceneControls& controls,
                             const StereoBlock& fadedInput, StereoBlock filtered, float mixTarget)
{
    auto echoInput = scaled (fadedInput, mixIn (state.swept.mix, mixTarget, controls.wet, filtered));
    add (echoInput, filtered);

    // Under the squared law a mix of 0.5 leaves a quarter of the dry signal.
    return { withEchoes (state, core, controls, filtered, echoInput), { DryLevel::Law::squared, mixTarget } };
}

ResonantCoefficients resonantHighPass (double cutoffHz, float amount)
{
    const auto corner = FilterDesign::prewarped (cutoffHz);
    return { FilterDesign::highPass (corner), FilterDesign::firstOrderLowPass (corner), amount };
}
} // namespace tvl::SceneFx
