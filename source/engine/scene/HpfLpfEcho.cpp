/*
 * Sweeps a resonant high-pass or low-pass over the music and feeds the result to the echo core.
 * Both effects run through sweepAndEcho and differ only in their Filter, whose coefficients are
 * worked out for the knob's steps when the program loads. Per block the tables are looked up, the
 * resonance is scaled, and the filtered signal goes on to replaceAndEcho.
 */
#include "scene/HpfLpfEcho.h"

#include "dsp/FilterDesign.h"

namespace tvl::SceneFx
{
namespace
{
/** The resonance dies away towards the low end of a sweep, where it would boom. */
struct Range
{
    FrequencySweep cutoff;
    int fullResonanceAt;
    int noResonanceAt;
};

/** Normal, narrow and wide. */
using Ranges = std::array<Range, 3>;
constexpr int wideRange = 2;

constexpr Ranges highPassRanges { {
    { { 60.0f, 1.0205916f }, 255, 3 },  // up to 10 kHz
    { { 180.0f, 1.0125597f }, 255, 3 }, // up to 4.1 kHz
    { { 20.0f, 1.0285637f }, 255, 43 }, // up to 23.5 kHz
} };

// The narrow range's 318 lies beyond 255, so some resonance is left even there: the progress is
// 252 / 315 = 0.8, its 16th power about 0.03, and 97 % remains.
constexpr Ranges lowPassRanges { {
    { { 23500.0f, 0.9783244f }, 3, 255 }, // down to 96 Hz
    { { 10000.0f, 0.9887428f }, 3, 318 }, // down to 583 Hz
    { { 23500.0f, 0.9695483f }, 3, 181 }, // down to 10 Hz
} };

constexpr Resonances lowPassResonances { 1.4f, 0.7f, 0.0f };

ResonantCoefficients resonantLowPass (double cutoffHz, float amount)
{
    const auto corner = FilterDesign::prewarped (cutoffHz);
    return { FilterDesign::lowPass (corner), FilterDesign::firstOrderHighPass (corner), amount };
}

/** Their amounts are shares of the base resonance. */
std::array<SweepTable, 3> sweepsOf (const Ranges& ranges, ResonantCoefficients (&design) (double, float))
{
    return forEveryStep (ranges,
                         [&] (const Range& range, int knob) {
                             return design (range.cutoff.hzAt (knob),
                                            resonanceLeft (knob, range.fullResonanceAt, range.noResonanceAt));
                         });
}

struct Filter
{
    std::array<SweepTable, 3> sweeps;
    Resonances resonances;
    Swing swing;
};

const Filter highPass { sweepsOf (highPassRanges, resonantHighPass), highPassResonances, { .perUnit = 50.0f } };
const Filter lowPass { sweepsOf (lowPassRanges, resonantLowPass), lowPassResonances, { .perUnit = 40.0f } };

float topFadeAt (int knob, const SceneOptions& options)
{
    // The fade starts at three quarters of the depth, where 4 - 4 * 0.75 = 1; at 0.875 it is down
    // to one half.
    return options.center == wideRange ? std::min (4.0f - 4.0f * depthOf (knob), 1.0f) : 1.0f;
}

float resonanceShare (int modulationKnob)
{
    // The cube makes the share rise early: with half of the span still to go it is already 1 -
    // 0.125 = 0.875.
    return 1.0f - power (static_cast<float> (knobMaximum - modulationKnob) / knobSpan, 3);
}

EffectOutput sweepAndEcho (const Filter& filter, HpfLpfEchoState& state, EchoCoreState& core,
                           const SceneControls& controls, const StereoBlock& input)
{
    const auto& options = controls.options;

    // The top fade begins at the value for the present knob, so a start near the top does not
    // glide down from full level.
    if (controls.starting)
        state = { { startSweptFilter (controls) }, Ramp (topFadeAt (controls.sceneVolume, options)) };

    auto& swept = state.echo.swept;
    auto sweep = nextSweep (swept, controls, pick (filter.sweeps, options.center), filter.swing);

    // The tables hold shares only, so they must be multiplied by the base resonance before the
    // filter runs.
    for (auto& half : sweep)
        half.amount *= baseResonance (options, filter.resonances, resonanceShare (swept.modulation.knob));

    const auto faded = scaled (input, controls.inputFade);
    StereoBlock filtered;
    DspFilters::resonantBiquadFb (faded, filtered, sweep, swept.filter);
    // Fading here, before the echo input is made, quietens what the echoes are fed as well.
    scale (filtered, state.topFade.glideThroughBlock (topFadeAt (swept.knob, options)));

    return replaceAndEcho (state.echo, core, controls, faded, filtered, 1.0f - firstQuarter (swept.knob));
}
} // namespace

EffectOutput hpfEcho (HpfLpfEchoState& state, EchoCoreState& core, const SceneControls& controls,
                      const StereoBlock& input)
{
    return sweepAndEcho (highPass, state, core, controls, input);
}

EffectOutput lpfEcho (HpfLpfEchoState& state, EchoCoreState& core, const SceneControls& controls,
                      const StereoBlock& input)
{
    return sweepAndEcho (lowPass, state, core, controls, input);
}
} // namespace tvl::SceneFx
