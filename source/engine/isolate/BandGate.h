#pragma once

#include "dsp/Ramp.h"
#include "isolate/Bands.h"

namespace tvl
{
/** The Gate side of Gate/Drive for one band: it opens for the band's hits and closes between them. */
struct BandGate
{
    /** The gate closes sooner and faster from here down to 0. */
    static constexpr int knobTop = 107;

    float envelope = 0.0f;
    float opening = 1.0f;

    /** The hardest character ends by turning the band down. */
    Ramp volume { 1.0f };
};

namespace IsolateFx
{
/** The gains for the band's next block. `levels` is the band's level, against which its hits are judged. */
MonoBlock gateGains (BandGate&, Band, int option, int knob, const MonoBlock& bandEnvelope, const MonoBlock& levels);
} // namespace IsolateFx
} // namespace tvl
