#pragma once

#include "dsp/DspFilters.h"

namespace tvl
{
/** Which reverb runs, and how it is customized. */
struct ReverbType
{
    enum class Sizes
    {
        wide,
        narrow
    };

    enum class Times
    {
        normal,
        shortest,
        longest
    };

    bool isUp = true; ///< Turning the knob up shrinks the room and raises the tail's pitch; otherwise the reverse.
    Sizes sizes = Sizes::wide;
    Times times = Times::normal;
};

/** From the reverb's knobs to its room. `sizeKnob` is the step of the depth knob that the room has reached. */
namespace ReverbLaws
{
/** What the combs' lengths are multiplied by. */
float sizeFactor (ReverbType, int sizeKnob);

/** The time in which the tail falls by 60 dB. */
float reverbSeconds (ReverbType, int sub1Knob, int depthKnob);

/** The gain of one pass through a comb of this length. */
float combGain (float lengthFrames, float seconds);

float inputGain (ReverbType, int sizeKnob);

/** Holds the loudness in range when a long tail piles up in a small room. */
float outputLevel (ReverbType, int sub1Knob, int sizeKnob);

/** ReverbUp's input narrows to a rising band, and is lifted to make up for it. */
const BiquadCoefficients& preFilter (ReverbType, int depthKnob);
float preFilterGain (int depthKnob);

/** The two sections of Sub2's high-pass, low-pass or band-pass, and the lift that makes up for them. */
std::array<BiquadCoefficients, 2> toneFilter (int filterType, int toneKnob);
float toneGain (int toneKnob);
} // namespace ReverbLaws
} // namespace tvl
