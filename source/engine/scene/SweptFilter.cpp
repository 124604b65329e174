/*
 * Runs the input through a resonant filter whose frequency follows the depth knob and a
 * modulation. Each block runs the modulation once and looks up coefficients for both halves. Only
 * then are the resonance and the mix worked out, because they use the knob positions that the
 * lookup has just advanced. The mix brings the filtered signal in over the first quarter of the
 * depth knob.
 */
#include "scene/SweptFilter.h"

#include "dsp/FilterDesign.h"

namespace tvl::SceneFx
{
namespace
{
struct Band
{
    FrequencySweep lowerEdge;
    float q;             ///< The band's middle over its width.
    float qRatioPerStep; ///< The band widens over the knob's last steps.
};

/** In the order of BandRange. The narrow band ends at 23,991 Hz, so none of these figures may be rounded. */
constexpr std::array<Band, 3> bands { {
    { { 80.0f, 1.0157079f }, 0.89215684f, 0.9917689f },
    { { 80.0f, 1.019901f }, 2.0f, 0.9825871f },
    { { 35.0f, 1.0178913f }, 0.75f, 0.9932088f },
} };

/** Its amount is the extra resonance near the top of the knob. */
ResonantCoefficients bandAt (const Band& band, int knob)
{
    constexpr int widensFrom = 234;

    const double q = band.q * std::pow (double { band.qRatioPerStep }, std::max (knob - widensFrom, 0));
    const double lowerHz = band.lowerEdge.hzAt (knob);
    // Follows from q = (upper + lower) / 2 / (upper - lower): with q = 2 a band from 80 Hz reaches
    // 133.3 Hz. It holds only while q stays above 0.5.
    const double upperHz = lowerHz * (q + 0.5) / (q - 0.5);

    return { FilterDesign::bandPass (FilterDesign::prewarped (lowerHz), FilterDesign::prewarped (upperHz)),
             {},
             0.1f * power (depthOf (knob), 16) };
}

// Worked out ahead for every knob step, so that a running block looks its filter up instead of
// designing it.
const auto bandTables = forEveryStep (bands, bandAt);
} // namespace

SweptFilterState startSweptFilter (const SceneControls& controls)
{
    return { .knob = controls.sceneVolume,
             .mix = Ramp (1.0f - firstQuarter (controls.sceneVolume)),
             .modulation = { .knob = controls.sub2Volume } };
}

ResonantSweep nextSweep (SweptFilterState& state, const SceneControls& controls, const SweepTable& table, Swing swing)
{
    modulationSource (state.modulation, controls);
    ResonantSweep sweep;

    for (int half = 0; half < 2; ++half)
    {
        state.knob = stepTowards (state.knob, controls.sceneVolume);
        // The cast drops the fraction, so a swing of less than one step either way leaves the
        // filter on the knob.
        const float offset = swing.atRest + swing.perUnit * halfOf (state.modulation.output, half).front();
        sweep[half] = pick (table, state.knob + static_cast<int> (offset));
    }

    return sweep;
}

float baseResonance (const SceneOptions& options, const Resonances& resonances, float sub2Share)
{
    return options.sub2SetsResonance ? sub2Share * pick (resonances, options.sub2Resonance) : resonances.front();
}

MonoBlock mixIn (Ramp& mix, float mixTarget, const MonoBlock& wet, StereoBlock& filtered)
{
    auto inputShares = mix.glideThroughBlock (mixTarget);

    for (int i = 0; i < blockFrames; ++i)
    {
        // Squaring brings the filter in sooner: at a share of 0.5 the input keeps 0.25 and the
        // filter gets 0.75. The caller receives the squares, which are not scaled by wet.
        inputShares[i] *= inputShares[i];
        filtered[i] *= (1.0f - inputShares[i]) * wet[i];
    }

    return inputShares;
}

StereoBlock sweptBandPass (SweptFilterState& state, const SceneControls& controls, const StereoBlock& input,
                           BandRange range, const Resonances& resonances, Swing swing)
{
    auto sweep = nextSweep (state, controls, pick (bandTables, static_cast<int> (range)), swing);

    for (auto& half : sweep)
        half.amount +=
            baseResonance (controls.options, resonances, static_cast<float> (state.modulation.knob) / knobSpan);

    StereoBlock filtered;
    DspFilters::resonantBiquad (input, filtered, sweep, state.filter);
    // The input's share is not used here, so the result holds the filtered part alone.
    mixIn (state.mix, 1.0f - firstQuarter (state.knob), controls.wet, filtered);
    return filtered;
}
} // namespace tvl::SceneFx
