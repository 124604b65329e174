/*
 * Takes a swept band from the faded input and passes it to withEchoes along with a mix of the two.
 * A starting scene rebuilds the state before the sweep uses it.
 */
#include "scene/BpfEcho.h"

namespace tvl::SceneFx
{
namespace
{
constexpr std::array ranges { BandRange::normal, BandRange::narrow, BandRange::wide };
constexpr Resonances resonances { 0.6f, 0.3f, 0.0f };
constexpr Swing swing { .perUnit = 50.0f };
constexpr float bandShareOfEchoes = 0.85f;
} // namespace

EffectOutput bpfEcho (FilterEchoState& state, EchoCoreState& core, const SceneControls& controls,
                      const StereoBlock& input)
{
    if (controls.starting)
        state = { startSweptFilter (controls) };

    auto fed = scaled (input, controls.inputFade);
    const auto band =
        sweptBandPass (state.swept, controls, fed, pick (ranges, controls.options.center), resonances, swing);
    // Added only after the filter has run, which therefore hears the input alone.
    add (fed, scaled (band, bandShareOfEchoes));

    return { withEchoes (state, core, controls, band, fed) };
}
} // namespace tvl::SceneFx
