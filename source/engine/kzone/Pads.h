#pragma once

#include "kzone/DrumKit.h"
#include "kzone/SamplerPad.h"

namespace tvl
{
/** The four pads, which play the drums or one bank of samples.

    The bank and the samples only change in silence. Hits that arrive while the pads fade out for that are kept, and
    played on the new sounds.
*/
struct PadsState
{
    static constexpr int drumBank = 0;

    int bank = drumBank;
    Fade bankGain;
    std::array<PadCode, numPads> heldCodes {};

    const SampleBanks* samples = nullptr;
    const SampleBanks* offeredSamples = nullptr;

    DrumKit drums;
    std::array<SamplerPadState, numPads> samplers;
    std::array<Ramp, numPads> levels;
};

namespace KzoneFx
{
/** Takes the samples at once if none sounds; otherwise playPads() does so after a fade. Audio thread. */
void offerSamples (PadsState&, const SampleBanks*);

/** Adds one block of the four pads to `out`. Audio thread. */
void playPads (PadsState&, PitchMode&, const ParameterMailbox& controls, const SlotTempoMailbox&, StereoBlock& out);
} // namespace KzoneFx
} // namespace tvl
