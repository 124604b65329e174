/*
 * Turns three knobs into band gains and sums the scaled bands. The full isolator has a selectable
 * crossover and options for how far each knob reaches; the base isolator takes the standard bands
 * and only cuts. The gains are ramps that get a target and are then advanced by the mix, so one
 * set of gains may be mixed only once per block.
 */
#include "isolate/Isolator.h"

namespace tvl::IsolateFx
{
namespace
{
/** -6 dB, -12 dB, -18 dB and off. */
constexpr std::array minimumGains { 0.50118720f, 0.25118864f, 0.12589253f, 0.0f };

/** 0 dB, +3 dB, +6 dB and +9 dB. */
constexpr std::array maximumGains { 1.0f, 1.4125376f, 1.9952623f, 2.8183830f };

// Indices into the two tables: 3 is a gain of zero and 0 is unity, so a knob above the detent
// changes nothing.
constexpr BandOptions cutOnly { .min = 3, .max = 0 };

/** Unity around the detent, and from there a straight line to each end. */
float isolatorGain (int knob, BandOptions options)
{
    constexpr int detentBottom = 124, detentTop = 131, travel = 123;

    // Knob 62 with the min option at 3 is 62 steps below 124, which gives 1 - 62 / 123, about
    // 0.496. The clamp makes 124 to 131 exactly unity, and lets both 0 and 1 reach the full cut.
    const bool cuts = knob < detentBottom;
    const int steps = std::clamp (cuts ? detentBottom - knob : knob - detentTop, 0, travel);
    const float end = cuts ? minimumGains[options.min] : maximumGains[options.max];

    return 1.0f + (end - 1.0f) * (static_cast<float> (steps) / travel);
}

StereoBlock mixBands (BandGains& gains, const Bands& bands)
{
    StereoBlock mix {};

    for (auto band : allBands)
        addScaled (mix, bands[band], gains[band].nextBlock());

    return mix;
}

bool areClosed (const BandGains& gains)
{
    return std::ranges::all_of (allBands, [&] (Band band) { return gains[band].value() == 0.0f; });
}
} // namespace

void start (IsolatorState& state, const IsolateControls& controls)
{
    state.crossover = { controls.crossover };

    for (auto band : allBands)
        state.gains[band].jumpTo (isolatorGain (controls.knobs[band], controls.options[band]));
}

StereoBlock isolator (IsolatorState& state, const IsolateControls& controls, const StereoBlock& bus,
                      const Bands& standardBands)
{
    // While the choice differs, the gains are drawn to zero under the old filters. Once the
    // filters are replaced the choices match, and the next block sends the gains back to the
    // knobs.
    const bool changingCrossover = controls.crossover != state.crossover.choice;

    for (auto band : allBands)
        state.gains[band].moveTo (changingCrossover ? 0.0f
                                                    : isolatorGain (controls.knobs[band], controls.options[band]));

    Bands bands;
    crossover (state.crossover, bus, standardBands, bands);
    const auto mix = mixBands (state.gains, bands);

    // Switch filters in silence, so the new crossover never clicks.
    if (changingCrossover && areClosed (state.gains))
        state.crossover = { controls.crossover };

    return mix;
}

StereoBlock baseIsolator (BandGains& gains, const PerBand<int>& knobs, const Bands& standardBands)
{
    for (auto band : allBands)
        gains[band].moveTo (isolatorGain (knobs[band], cutOnly));

    return mixBands (gains, standardBands);
}
} // namespace tvl::IsolateFx
