#pragma once

#include "Audio.h"

namespace tvl::host
{
/** A stereo house loop in A minor (kick, hats, bass and chords) that repeats every four bars. It has something in
    every band, and leaves some 6 dB of headroom for the effects. */
Audio synthesiseGroove (int numBars, double tempoBpm, int rateHz);
} // namespace tvl::host
