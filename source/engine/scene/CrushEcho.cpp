#include "scene/CrushEcho.h"

namespace tvl
{
Frame SampleAndHold::next (Frame input, float holdFrames)
{
    if (const auto count = static_cast<float> (holdCount); holdFrames < count)
    {
        // Holds shorter than a frame owe nothing, or the debt would stop the crushing once the knob is turned up.
        holdFraction = std::max (holdFraction + holdFrames + 1.0f - count, 0.0f);
        holdCount = 1;

        if (holdFraction >= 1.0f)
        {
            holdFraction -= 1.0f;
            return held;
        }
    }

    if (holdCount++ == 1)
        held = input;

    return held;
}

namespace SceneFx
{
namespace
{
constexpr std::array longestHoldFrames { 24.0f, 12.0f, 48.0f };
constexpr float swingFrames = 10.0f;

ResonantCoefficients highPassAt (int knob)
{
    constexpr FrequencySweep cutoff { 60.0f, 1.0170013f };

    if (knob <= knobOff)
        return { passThrough, {}, 0.0f };

    return resonantHighPass (std::round (cutoff.hzAt (knob)),
                             highPassResonances.front() * resonanceLeft (knob, knobMaximum, knobOff));
}

const SweepTable highPasses = forEveryStep (highPassAt);

/** The crushed signal takes over across the first half of the knob. */
float mixAt (int knob)
{
    return std::max (1.0f - 2.0f * depthOf (knob), 0.0f);
}

StereoBlock crush (SampleAndHold& crusher, const SceneControls& controls, const MonoBlock& modulation,
                   StereoBlock block)
{
    const float holdFrames =
        pick (longestHoldFrames, controls.options.center) * progress (controls.sceneVolume, 0, knobMaximum);

    // The side chain lets go of the signal between the beats; the other shapes swing the hold around the knob.
    const float swing = controls.options.sub2Shape == ModulationShape::sideChain ? -holdFrames : swingFrames;

    for (int i = 0; i < blockFrames; ++i)
        block[i] = crusher.next (block[i], std::max (holdFrames + swing * modulation[i], 0.0f));

    return block;
}
} // namespace

EffectOutput crushEcho (CrushEchoState& state, EchoCoreState& core, const SceneControls& controls,
                        const StereoBlock& input)
{
    auto& swept = state.echo.swept;

    if (controls.starting)
    {
        state = { { startSweptFilter (controls) } };
        swept.mix.jumpTo (mixAt (controls.sceneVolume));
    }

    // The modulation is for the hold alone. The high-pass sweeps after the knob, for a leap down would make it boom.
    const auto sweep = nextSweep (swept, controls, highPasses, Swing {});

    const auto faded = scaled (input, controls.inputFade);
    auto crushed = crush (state.crusher, controls, swept.modulation.output, faded);
    DspFilters::resonantBiquadFb (crushed, crushed, sweep, swept.filter);

    return replaceAndEcho (state.echo, core, controls, faded, crushed, mixAt (controls.sceneVolume));
}
} // namespace SceneFx
} // namespace tvl
