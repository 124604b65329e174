#pragma once

#include "dsp/DspFilters.h"
#include "dsp/NoiseSource.h"

/* The envelopes, oscillators and filters of which the four drums are built. They run sixteen frames at a time, with the
   same signal on both sides. Audio thread.
*/
namespace tvl
{
using HalfBlock = std::array<Frame, halfBlockFrames>;

enum class DrumDecay
{
    tight,
    medium,
    loose
};

/** A drum's sound, as customised when it was hit. */
struct DrumOptions
{
    constexpr float byDecay (float tight, float medium, float loose) const
    {
        return decay == DrumDecay::tight ? tight : decay == DrumDecay::loose ? loose : medium;
    }

    DrumDecay decay = DrumDecay::medium;

    /** A shorter, straighter envelope that holds its level, in place of the natural curve. */
    bool gated = false;
};

/** Straight up, then straight down. It starts in its attack. */
struct DrumEnvelope
{
    bool isOver() const { return ! attacking && level == 0.0f; }

    float attackSeconds = 0.0f;
    float releaseSeconds = 0.0f;

    bool attacking = true;
    float level = 0.0f;
    float accumulator = 0.0f;
};

namespace KzoneFx
{
/** Moves on by sixteen frames and returns the level. */
float envelopeStep (DrumEnvelope&);

/** Three ways to bend a straight release into a natural decay. A is the steepest: it is over in the first third. */
float curveA (float level);
float curveB (float level);
float curveC (float level);

HalfBlock noise16 (NoiseSource&);
HalfBlock triangle16 (float frequencyHz, float& phase);

/** High for a quarter of each cycle, and free of DC. */
HalfBlock pulse16 (float frequencyHz, float& phase);

/** Turns a triangle into one an octave up, at half the level. */
HalfBlock rectify16 (HalfBlock);

/** Cheap enough to be made afresh for every step of a sweep. Good up to 20 kHz. */
BiquadCoefficients bandpassCoefs (float frequencyHz, float q);
BiquadCoefficients highpassCoefs (float frequencyHz, float q);
BiquadCoefficients lowpassCoefs (float frequencyHz, float q);

/** Not prewarped: a high corner lands below its frequency. */
FirstOrderCoefficients firstOrderLowpassCoefs (float frequencyHz);
FirstOrderCoefficients firstOrderHighpassCoefs (float frequencyHz);
} // namespace KzoneFx
} // namespace tvl
