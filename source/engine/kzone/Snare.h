#pragma once

#include "kzone/DrumParts.h"
#include "kzone/PitchLaw.h"

namespace tvl
{
/** One hit of the snare, from its first frame. */
struct SnareState
{
    explicit SnareState (DrumOptions);

    bool hasDecayed() const { return wires.isOver(); }

    DrumOptions options;
    DrumEnvelope wires, tone, pitch;
    float lowPhase = 0.25f, highPhase = 0.25f;
    NoiseSource noise { 0xD0F61B8F, 0x34373A95 };
    FirstOrderState gentleLowPass, highPass;
    BiquadState bandPass, steepLowPass;
};

namespace KzoneFx
{
/** Two triangles for the shell, which drop an octave as it is struck, and bright noise for the wires. */
void snareVoice (SnareState&, PitchKnob, StereoBlock& out);
} // namespace KzoneFx
} // namespace tvl
