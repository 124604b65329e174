#pragma once

#include "dsp/Varispeed.h"
#include "scene/SpiralLaws.h"

namespace tvl
{
/** Sub2's pitch shift. It lies outside the loop, so every repeat is shifted by the same interval. */
struct SpiralPitchState
{
    StereoRing<4096> ring;
    VarispeedVoice voice;
    int blocksUntilShifted = 0; ///< The signal passes unshifted while the ring fills.
};

namespace SceneFx
{
void startPitch (SpiralPitchState&, SpiralType);
StereoBlock shiftPitch (SpiralPitchState&, SpiralType, int sub2Volume, const StereoBlock& input);
} // namespace SceneFx
} // namespace tvl
