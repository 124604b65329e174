/*
 * Takes the kick out of a block, sends the rest through a low-pass and a high-pass sweep, then
 * mixes in the kick and the echoes. The kick follows the detector's gain curve, and latchOptions
 * in turn sets the detector's mode. The sweeps look their settings up in tables made at start-up,
 * by knob positions that are smoothed twice a block. When a min option changes, the whole output
 * fades out, the new options are latched in the silence and the output fades in again. Call start
 * first, as it places the knobs, the kick's gain and the tempo without a glide.
 */
#include "isolate/CutAdd.h"

#include "dsp/FilterDesign.h"
#include "dsp/Knob.h"

namespace tvl::IsolateFx
{
namespace
{
/** The knobs cut from here down to 0. */
constexpr int cutTop = 123;

/** The one min option that gives a sweep its feedback. */
constexpr int resonantOption = 1;

/** A dip of 2.7 dB at 200 Hz, just below where the two halves of the bass split add up to a bump. */
constexpr BiquadCoefficients equaliser { 0.99771082f, -1.98346996f, 0.98654437f, -1.98346996f, 0.98425531f };

/** A resonant sweep's setting for each step of the knob. */
using SweepTable = std::array<ResonantCoefficients, cutTop + 1>;

double travelOf (int knob)
{
    return static_cast<double> (knob) / cutTop;
}

/** About an octave above the sweep's own corner. */
FilterDesign::Corner feedbackCorner (double frequencyHz)
{
    return { 2.0 * std::numbers::pi * frequencyHz / engineRateHz };
}

ResonantCoefficients lowPassAt (int knob)
{
    using namespace FilterDesign;
    // From 225 Hz at knob 0 to 10 kHz at cutTop, by the same ratio at each step.
    const double frequencyHz = 225.0 * std::pow (10000.0 / 225.0, travelOf (knob));
    // There is none at knob 0, but it rises fast: a tenth of the way up, 1 - 0.9^16 is already
    // about 0.8.
    const double resonance = 1.0 - std::pow (1.0 - travelOf (knob), 16);

    return { lowPass (prewarped (frequencyHz)), firstOrderHighPass (feedbackCorner (frequencyHz)),
             static_cast<float> (2.0 * resonance) };
}

ResonantCoefficients highPassAt (int knob)
{
    using namespace FilterDesign;
    // Runs the other way, from 5 kHz at knob 0 down to 30 Hz at cutTop.
    const double frequencyHz = 5000.0 * std::pow (30.0 / 5000.0, travelOf (knob));
    // Climbs from 0.8 to 1.06 at knob 26, stays close to 1 through the middle and falls to 0 at
    // cutTop.
    const double resonance = knob < 27 ? 0.8 + 0.01 * knob : 1.0 - std::pow (travelOf (knob), 16);

    return { highPass (prewarped (frequencyHz)), firstOrderLowPass (feedbackCorner (frequencyHz)),
             static_cast<float> (0.9 * resonance) };
}

SweepTable tabulate (ResonantCoefficients (*settingAt) (int))
{
    SweepTable table;

    for (int knob = 0; knob <= cutTop; ++knob)
        table[knob] = settingAt (knob);

    return table;
}

const SweepTable lowPassSweep = tabulate (lowPassAt);
const SweepTable highPassSweep = tabulate (highPassAt);

ResonantCoefficients settingOf (const SweepTable& table, int knob, bool resonant)
{
    // The table ends at cutTop. Above it the knob is centred or adding echoes, and the sweep has
    // nothing to filter.
    if (knob > cutTop)
        return { passThrough, {}, 0.0f };

    return { table[knob].biquad, table[knob].feedback, resonant ? table[knob].amount : 0.0f };
}

float kickGainAt (int knob)
{
    return std::min (static_cast<float> (knob) / cutTop, 1.0f);
}

PerBand<int> minOptionsOf (const IsolateControls& controls)
{
    PerBand<int> options;

    // Taking 3 for 2 keeps the later cast to TransientMode within three values, and a change
    // between 2 and 3 starts no fade.
    for (auto band : allBands)
        options[band] = oneOfThree (controls.options[band].min);

    return options;
}

void latchOptions (CutAddState& state, TransientDetector& detector, const IsolateControls& controls)
{
    state.minOptions = minOptionsOf (controls);
    detector.transientMode = static_cast<TransientMode> (state.minOptions.low);
    // The filters' memory belongs to the split of the old mode. Clearing it makes a jump, so
    // cutAdd comes here only after optionFade has ended its fade-out.
    state.kickFilters = {};
    // The rings still hold material made with the old options, so the echoes wait for a fresh
    // beat.
    state.echoes.framesWritten = 0;
}

/** Takes out of `work` what the detector would pull down, and gives it. */
StereoBlock takeOutKick (CutAddState::KickFilters& filters, const TransientDetector& detector, StereoBlock& work)
{
    const auto& split = bassSplit (detector.transientMode);
    StereoBlock bass, kick;

    // The bass has to be taken first, because the high-pass then overwrites `work`.
    DspFilters::biquadSeries (work, bass, split.lowPass, filters.lowPass);
    DspFilters::biquadSeries (work, work, split.highPass, filters.highPass);

    // The two halves of a sixth-order split are in opposite phase.
    for (int i = 0; i < blockFrames; ++i)
    {
        const float gain = detector.transientGainCurve[i];
        // Whatever the gain, the two parts still add up to the high half minus the bass. A gain of
        // 0.25 puts -0.75 of the bass into `kick` and -0.25 into `work`.
        kick[i] = (gain - 1.0f) * bass[i];
        work[i] -= gain * bass[i];
    }

    DspFilters::biquadStereo (work, work, equaliser, filters.equaliser);
    return kick;
}

/** `knobs` holds the knob's position in each half of the block. */
void sweep (CutAddState::Sweep& state, const SweepTable& table, std::array<int, 2> knobs, int option, StereoBlock& work)
{
    const bool resonant = option == resonantOption;
    const ResonantSweep settings { settingOf (table, knobs[0], resonant), settingOf (table, knobs[1], resonant) };

    StereoBlock swept;
    DspFilters::resonantBiquadFb (work, swept, settings, state.filter);

    // This is 0 up to knob 92 and 1 at cutTop. Squaring it below holds the filter in for longer:
    // knob 108 gives about 0.51, so only 0.26 of the unfiltered sound.
    const double intoTopQuarter = std::clamp (4.0 * travelOf (knobs[1]) - 3.0, 0.0, 1.0);
    const auto bypass = state.bypass.glideThroughBlock (static_cast<float> (intoTopQuarter));

    for (int i = 0; i < blockFrames; ++i)
        work[i] = crossfade (swept[i], work[i], bypass[i] * bypass[i]);
}

PerBand<int> stepKnobs (PerBand<int>& smoothed, const PerBand<int>& knobs)
{
    for (auto band : allBands)
        smoothed[band] = stepTowards (smoothed[band], knobs[band]);

    return smoothed;
}
} // namespace

void start (CutAddState& state, TransientDetector& detector, const IsolateControls& controls)
{
    state = {};
    state.smoothedKnobs = controls.knobs;
    state.kickGain.jumpTo (kickGainAt (controls.knobs.low));
    state.echoes.latchedBeatMs = controls.beatMs;
    latchOptions (state, detector, controls);
}

StereoBlock cutAdd (CutAddState& state, TransientDetector& detector, EffectRings& rings, IsolateControls controls,
                    const StereoBlock& bus)
{
    if (state.optionFade.isSteady() && minOptionsOf (controls) != state.minOptions)
        state.optionFade.fadeOut();

    // The second step goes on from where the first ended, which gives the sweeps one setting for
    // each half of the block.
    const auto halfway = stepKnobs (state.smoothedKnobs, controls.knobs);
    controls.knobs = stepKnobs (state.smoothedKnobs, controls.knobs);

    auto work = bus;
    const auto kick = takeOutKick (state.kickFilters, detector, work);
    sweep (state.highSweep, lowPassSweep, { halfway.high, controls.knobs.high }, state.minOptions.high, work);
    sweep (state.midSweep, highPassSweep, { halfway.mid, controls.knobs.mid }, state.minOptions.mid, work);

    Bands echoed;
    crossover (state.echoSplit, {}, work, echoed);
    // The low echo is fed with the kick alone, ahead of kickGain, so the knob's cut does not thin
    // out what is recorded.
    echoed.low = kick;

    // The kick returns after the sweeps and the echo split, so it is not swept and stays out of
    // the high and mid echoes.
    addScaled (work, kick, state.kickGain.glideThroughBlock (kickGainAt (controls.knobs.low)));
    add (work, cutAddEchoTaps (state.echoes, rings, controls, echoed));
    scale (work, state.optionFade.nextBlock());

    if (state.optionFade.endBlock())
    {
        latchOptions (state, detector, controls);
        state.optionFade.fadeIn();
    }

    return work;
}
} // namespace tvl::IsolateFx
