#pragma once

#include "dsp/DspFilters.h"

namespace tvl
{
/** Which spiral runs, and how it is customized. */
struct SpiralType
{
    enum class Loop
    {
        brief,  ///< Up to 100 ms, and driven hard.
        gentle, ///< From 1/8 beat to a beat, and always decaying.
        wide    ///< From 10 ms to a beat.
    };

    bool isUp = true; ///< Turning the knob up shortens the loop and raises the pitch; otherwise the reverse.
    Loop loop = Loop::brief;
    bool inSemitones = false;
};

/** From the spiral's knobs to its loop and its pitch. */
namespace SpiralLaws
{
/** The type that two option words select. */
SpiralType typeOf (bool isUp, int spiralOption, int pitchOption);

int delayMs (SpiralType, int depthKnob, int beatMs);

/** Mostly above 1: the repeats swell until the loop's clipper holds them. In a tail it is always below 1. */
float loopGain (SpiralType, int depthKnob, bool ringingOut);

/** Makes up for the swell of a short loop with a high gain. */
float outputGain (SpiralType, double delayFrames, float loopGain);

/** A high-pass and a low-pass that wear the repeats down to the middle of the spectrum. */
const std::array<BiquadCoefficients, 2>& loopFilters (SpiralType);

/** How far the playback speed lies from 1, in the spiral's direction. */
float speedOffset (SpiralType, int sub2Knob);
} // namespace SpiralLaws
} // namespace tvl
