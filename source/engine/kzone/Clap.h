#pragma once

#include "kzone/DrumParts.h"
#include "kzone/PitchLaw.h"

namespace tvl
{
/** One hit of the clap, from its first frame. */
struct ClapState
{
    explicit ClapState (DrumOptions);

    bool hasDecayed() const { return room.isOver(); }

    DrumOptions options;
    DrumEnvelope hands, room;
    float burst = 1.0f;

    /** Three bursts, 31 ms in all. */
    int burstFramesLeft = 1488;

    NoiseSource noise { 0xB741FE44, 0x2C342F89 };
    BiquadState bandPass, highPass;
    FirstOrderState lowPass;
};

namespace KzoneFx
{
/** A band of noise: a few quick bursts as the hands meet, then a bright decay over the darker tail of a room. */
void clapVoice (ClapState&, PitchKnob, StereoBlock& out);
} // namespace KzoneFx
} // namespace tvl
