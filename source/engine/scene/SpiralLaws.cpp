/*
 * Turns knob positions and options into the loop's delay, gains and filters, and into a playback
 * speed. The functions keep no state, so they can be called in any order, except that the output
 * gain needs the loop gain it is to make up for. The chosen loop kind and direction select the law
 * in each.
 */
#include "scene/SpiralLaws.h"

#include "scene/SceneKnobs.h"

namespace tvl::SpiralLaws
{
namespace
{
using namespace SceneFx;
using Loop = SpiralType::Loop;

/** The whole milliseconds at a share of the way between two times. Integers keep exact values from falling short. */
int msBetween (int from, int to, int steps, int divisor = 1)
{
    return (from * knobSpan + (to - from) * steps) / (knobSpan * divisor);
}

/** What the loop gain rises by over the first tenth of the knob. */
float drive (Loop loop, bool ringingOut)
{
    if (loop == Loop::gentle)
        return 0.18f;

    if (ringingOut)
        return 0.193f;

    return loop == Loop::brief ? 0.7f : 0.4f;
}

int semitonesAt (int sub2Knob)
{
    constexpr int stepsPerSemitone = 21;
    // Rounds up: 1 to 21 steps past off give one semitone, 22 give two, and off itself gives none.
    return (sub2Knob - knobOff + stepsPerSemitone - 1) / stepsPerSemitone;
}
} // namespace

SpiralType typeOf (bool isUp, int spiralOption, int pitchOption)
{
    // The two lists run in opposite orders: the option that picks brief going up picks wide going
    // down.
    static constexpr std::array loopsUp { Loop::brief, Loop::gentle, Loop::wide };
    static constexpr std::array loopsDown { Loop::wide, Loop::gentle, Loop::brief };

    return { isUp, pick (isUp ? loopsUp : loopsDown, spiralOption), pitchOption != 0 };
}

int delayMs (SpiralType type, int depthKnob, int beatMs)
{
    const int stepsOn = std::max (depthKnob - knobOff, 0);
    const int steps = type.isUp ? knobSpan - stepsOn : stepsOn;

    switch (type.loop)
    {
        case Loop::brief: return msBetween (type.isUp ? 5 : 10, 100, steps);
        case Loop::wide: return msBetween (10, beatMs, steps);
        case Loop::gentle: break;
    }

    // At off the formula below would give an eighth of a beat; with a 500 ms beat the loop is 125
    // ms here, not 62.
    if (! type.isUp && stepsOn == 0)
        return beatMs / 4;

    return msBetween (beatMs, 8 * beatMs, steps, 8);
}

float loopGain (SpiralType type, int depthKnob, bool ringingOut)
{
    // From a tenth of the knob on, brief gives 1.5, wide 1.2 and gentle 0.98; in a tail brief and
    // wide reach only 0.993.
    return 0.8f + std::min (10.0f * depthOf (depthKnob), 1.0f) * drive (type.loop, ringingOut);
}

float outputGain (SpiralType type, double delayFrames, float loopGain)
{
    const float shortness = 1.0f - std::min (static_cast<float> (delayFrames) / (2 * engineRateHz), 1.0f);
    // For a loop gain of 1.5, a delay near 0 gives 1 - 0.501 * 1.5 = 0.2485, and one of two
    // seconds 0.52, which the brief and wide loops cap at 0.3.
    const float gain = 1.0f - (0.181f * shortness + 0.32f) * loopGain;

    switch (type.loop)
    {
        case Loop::brief: return std::min (gain, 0.3f) * (type.isUp ? 1.4125375f : 1.0411181f);
        case Loop::wide: return std::min (gain, 0.3f) * (type.isUp ? 1.650061f : 1.4125375f);
        case Loop::gentle: break;
    }

    return gain * (type.isUp ? 1.1220185f : 1.0f);
}

const std::array<BiquadCoefficients, 2>& loopFilters (SpiralType type)
{
    static constexpr std::array<BiquadCoefficients, 2> dark { {
        { 0.98919886f, -1.9783977f, 0.98919886f, -1.9783766f, 0.97841895f }, // 152 Hz
        { 0.15505102f, 0.31010205f, 0.15505102f, -0.6202041f, 0.24040821f }, // 8 kHz
    } };

    static constexpr std::array<BiquadCoefficients, 2> bright { {
        { 0.96822071f, -1.9364414f, 0.96822071f, -1.9362547f, 0.93662804f }, // 455 Hz
        { 0.295495f, 0.59099001f, 0.295495f, 0.01527174f, 0.16670832f },     // 12 kHz
    } };

    return ! type.isUp && type.loop == Loop::brief ? dark : bright;
}

float speedOffset (SpiralType type, int sub2Knob)
{
    if (type.inSemitones)
    {
        const float octaves = static_cast<float> (semitonesAt (sub2Knob)) / 12.0f;
        // An octave gives 1 going up, for twice the speed, and 0.5 going down, for half of it. The
        // sign is dropped because the direction travels separately.
        return std::abs (std::exp2 (type.isUp ? octaves : -octaves) - 1.0f);
    }

    // One octave up just past the centre, and two at the top; or down to a standstill.
    return type.isUp ? progress (sub2Knob, 0, 130) + 2.0f * progress (sub2Knob, 130, knobMaximum)
                     : progress (sub2Knob, 0, knobMaximum);
}
} // namespace tvl::SpiralLaws
