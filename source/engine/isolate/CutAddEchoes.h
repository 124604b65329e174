#pragma once

#include "dsp/Ramp.h"
#include "isolate/IsolateControls.h"

namespace tvl
{
/** The Add side of Cut/Add: each band echoes on the eighths of one beat, on more of them as its knob goes up. */
struct CutAddEchoes
{
    static constexpr int numTaps = 7;
    using TapGains = std::array<Ramp, numTaps>;

    int latchedBeatMs = 0;
    PerBand<TapGains> tapGains {};

    /** The rings are never cleared, so the echoes wait until a whole beat of their own has been written. */
    int framesWritten = 0;
    Gate warmUpFade {};

    /** Shut while the taps move to a new tempo. */
    Gate tempoFade {};
};

namespace IsolateFx
{
/** Gives the sum of the echoes and then records `material`. A band's max option is its pattern. */
StereoBlock cutAddEchoTaps (CutAddEchoes&, EffectRings&, const IsolateControls&, const Bands& material);
} // namespace IsolateFx
} // namespace tvl
