#pragma once

#include "kzone/DrumParts.h"
#include "kzone/PitchLaw.h"

namespace tvl
{
/** One hit of the kick, from its first frame. */
struct KickState
{
    explicit KickState (DrumOptions);

    bool hasDecayed() const { return amplitude.isOver(); }

    DrumOptions options;
    DrumEnvelope amplitude, pitch, click;
    float bodyPhase = 0.25f, subPhase = 0.25f;
    NoiseSource noise { 0x1F9F4541, 0x93A6FF6C };
    BiquadState bandPass, dcBlocker;
};

namespace KzoneFx
{
/** Two triangles that dive to 50 Hz, rounded by a band-pass that follows them, under a click of noise. */
void kickVoice (KickState&, PitchKnob, StereoBlock& out);
} // namespace KzoneFx
} // namespace tvl
