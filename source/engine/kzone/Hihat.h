#pragma once

#include "kzone/DrumParts.h"
#include "kzone/PitchLaw.h"

namespace tvl
{
/** One hit of the hi-hat, from its first frame. */
struct HihatState
{
    static constexpr std::array partialsHz { 800.0f, 525.0f, 370.0f, 205.0f };

    explicit HihatState (DrumOptions);

    bool hasDecayed() const { return hiss.isOver(); }

    DrumOptions options;
    DrumEnvelope hiss, metal;
    std::array<float, partialsHz.size()> phases {};
    NoiseSource noise { 0x77332244, 0xEFCDAB89 };
    BiquadState metalHighPass, outputHighPass;
};

namespace KzoneFx
{
/** The top end of four clashing pulse waves for the metal, mixed with noise. */
void hihatVoice (HihatState&, PitchKnob, StereoBlock& out);
} // namespace KzoneFx
} // namespace tvl
