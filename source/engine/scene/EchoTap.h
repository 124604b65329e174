#pragma once

#include "dsp/Ramp.h"
#include "scene/DelayLine.h"

namespace tvl
{
/** A read head on a delay line. It stays silent until the line has filled, and changes its length only in silence. */
struct EchoTap
{
    int lengthFrames = 0;
    Gate lengthGate {}, fillGate {};
};

namespace SceneFx
{
/** The length that an echo time option selects: from 1/16 beat to 8 beats. */
int echoFrames (int timeOption, int beatMs);

/** The gates move with every frame, so a new length is heard after 3 ms. */
StereoBlock readTapQuickly (EchoTap&, const DelayLine&, int wantedFrames);

/** The gates move with every block, so the echoes ebb and swell over a tenth of a second. */
StereoBlock readTapGently (EchoTap&, const DelayLine&, int wantedFrames);
} // namespace SceneFx
} // namespace tvl
