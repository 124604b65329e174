#pragma once

#include "dsp/DspFilters.h"
#include "dsp/Ramp.h"
#include "isolate/Bands.h"

namespace tvl
{
/** The Drive side of Gate/Drive for one band: a hard clipper whose ceiling follows the band's level, so that it
    sounds the same at any volume.
*/
struct BandDrive
{
    /** The drive grows from here up. */
    static constexpr int knobBottom = 148;

    Ramp driveGain { 1.0f };
    Ramp outputGain { 1.0f };
    BiquadState bassFilter, toneFilter;
};

namespace IsolateFx
{
/** `levels` is the band's level. */
void drive (BandDrive&, Band, int option, int knob, const MonoBlock& levels, StereoBlock& block);
} // namespace IsolateFx
} // namespace tvl
