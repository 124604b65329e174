#pragma once

#include "isolate/Crossover.h"
#include "isolate/CutAddEchoes.h"
#include "isolate/TransientDetector.h"

namespace tvl
{
/** Turned down, the high knob closes a low-pass, the mid knob closes a high-pass and the low knob takes out the kick.
    Turned up, they add echoes of the high band, the mid band and the kick.

    The min options switch on the two sweeps' resonance and choose the TransientMode.
*/
struct CutAddState
{
    struct KickFilters
    {
        SteepFilterState lowPass, highPass;
        BiquadState equaliser;
    };

    struct Sweep
    {
        ResonantState filter;

        /** Takes the filter out of the path as the knob nears the centre. */
        Ramp bypass;
    };

    PerBand<int> smoothedKnobs;
    PerBand<int> minOptions;
    Fade optionFade;

    KickFilters kickFilters;
    Ramp kickGain;
    Sweep highSweep, midSweep;
    CrossoverState echoSplit;
    CutAddEchoes echoes;
};

namespace IsolateFx
{
void start (CutAddState&, TransientDetector&, const IsolateControls&);
StereoBlock cutAdd (CutAddState&, TransientDetector&, EffectRings&, IsolateControls, const StereoBlock& bus);
} // namespace IsolateFx
} // namespace tvl
