#pragma once

#include "dsp/DspFilters.h"
#include "scene/Modulation.h"
#include "scene/SceneKnobs.h"

namespace tvl
{
/** A resonant filter that the depth knob brings in and sweeps, and that Sub2 shakes or makes ring. */
struct SweptFilterState
{
    int knob = 0; ///< The depth knob, followed one step per half block.
    Ramp mix;     ///< 1 while only the input is heard, 0 once only the filter is.
    ModulationState modulation;
    ResonantState filter {};
};

namespace SceneFx
{
using SweepTable = KnobTable<ResonantCoefficients>;

/** Where the modulation puts the filter, in knob steps from the knob. */
struct Swing
{
    float atRest = 0.0f;
    float perUnit = 0.0f;
};

/** Default, mild and none. */
using Resonances = std::array<float, 3>;

/** The band-pass ranges of BPF echo and Noise. */
enum class BandRange
{
    normal,
    narrow,
    wide
};

SweptFilterState startSweptFilter (const SceneControls&);

/** Runs the modulation, follows the depth knob, and looks up the filter for each half of the block. */
ResonantSweep nextSweep (SweptFilterState&, const SceneControls&, const SweepTable&, Swing);

/** The default resonance, unless the options give it to Sub2: then this share of the chosen one. */
float baseResonance (const SceneOptions&, const Resonances&, float sub2Share);

/** Moves the mix through the block and scales the filtered signal to match. Returns the input's share. */
MonoBlock mixIn (Ramp& mix, float mixTarget, const MonoBlock& wet, StereoBlock& filtered);

/** The band-passed input, scaled by the mix. */
StereoBlock sweptBandPass (SweptFilterState&, const SceneControls&, const StereoBlock& input, BandRange,
                           const Resonances&, Swing);
} // namespace SceneFx
} // namespace tvl
