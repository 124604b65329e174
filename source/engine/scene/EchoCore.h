#pragma once

#include "dsp/DspFilters.h"
#include "scene/EchoTap.h"
#include "scene/SceneControls.h"

namespace tvl
{
/** Four feedback delays side by side. Sub1 pans the input across them, so each rings on when the knob has left it. */
struct EchoCoreState
{
    struct Delay
    {
        DelayLine line;
        EchoTap tap;
        Ramp inputGain;
    };

    std::array<Delay, numEchoTaps> delays;
    Ramp level;
    Gate feed;
};

struct EchoBandLimitState
{
    CascadeState highPass {}, lowPass {};
};

namespace SceneFx
{
/** The upper band limit that leaves the highs alone. */
inline constexpr int noUpperBandLimit = 2;

/** Keeps the lows, and on request the highs, out of the echoes. */
void echoBandLimit (EchoBandLimitState&, const SceneOptions&, StereoBlock&);

/** Returns the echoes alone. */
StereoBlock echoCore (EchoCoreState&, const SceneControls&, const StereoBlock& input);
} // namespace SceneFx
} // namespace tvl
