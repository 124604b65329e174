/*
 * Computes the reverb's room, gains and filter coefficients from knob steps. The functions keep no
 * state, and smoothing between steps is left to the caller. Except for the shortest times, the
 * output level starts from a base for the type and sinks as Sub1 lengthens the tail, with a
 * correction for size in the wide range. Filters are designed for each step ahead of time and only
 * looked up while sound runs.
 */
#include "scene/ReverbLaws.h"

#include "dsp/FilterDesign.h"
#include "scene/SceneKnobs.h"

namespace tvl::ReverbLaws
{
namespace
{
using namespace SceneFx;
using FilterDesign::prewarped;
using Sizes = ReverbType::Sizes;
using Times = ReverbType::Times;

/** From 1 to 100. */
float roomSize (ReverbType type, int sizeKnob)
{
    return 1.0f + 99.0f * (type.isUp ? 1.0f - depthOf (sizeKnob) : depthOf (sizeKnob));
}

/** 1 up to a step of Sub1, then a curve down to `floor` at the knob's top. */
float fallingFrom (int step, int sub1Knob, float floor, int exponent)
{
    // Halfway from the step to the top, with floor 0.3 and exponent 2, this gives 0.3 + 0.7 * 0.25
    // = 0.475.
    return std::lerp (floor, 1.0f, power (1.0f - progress (sub1Knob, step, knobMaximum), exponent));
}

/** The longest times' level in the wide range of sizes, once Sub1 has begun to bring it down. */
float weighedBySize (float timeShare, int sizeKnob, float sizeWeight)
{
    // Until Sub1 passes its step the size has no say. After that a weight of 0.4 multiplies the
    // share by 0.6 at size step 0, by 0.65 at 100 and by 1 from 200 on.
    if (timeShare >= 0.9999999f)
        return 1.0f;

    return timeShare * std::lerp (1.0f - sizeWeight, 1.0f, power (progress (sizeKnob, 0, 200), 3));
}

/** The normal times' level in the wide range of sizes: the knob gives back some of what Sub1 takes. */
float restoredBySize (float timeShare, int sizeKnob, int exponent)
{
    // A share of 0.65 with exponent 3 regains at most 0.35^3 = 0.043, from step 183 on. The part
    // given back never exceeds the part missing, so the sum stays within 1.
    return timeShare + power (progress (sizeKnob, 0, 183), 2) * power (1.0f - timeShare, exponent);
}

float levelOfReverbUp (ReverbType type, int sub1Knob, int sizeKnob)
{
    const bool isLongest = type.times == Times::longest;

    if (type.sizes == Sizes::narrow)
        return (isLongest ? 0.61352944f : 0.7f) * fallingFrom (127, sub1Knob, 0.7f, 1);

    const float smallestRooms = progress (sizeKnob, 200, knobMaximum);

    if (isLongest)
        return (0.8f - 0.1f * smallestRooms) * weighedBySize (fallingFrom (100, sub1Knob, 0.55f, 2), sizeKnob, 0.4f);

    return (0.7f - 0.1043379f * smallestRooms) * restoredBySize (fallingFrom (127, sub1Knob, 0.65f, 2), sizeKnob, 3);
}

float levelOfReverbDown (ReverbType type, int sub1Knob, int sizeKnob)
{
    constexpr float minus9Decibels = 0.3548134f;
    const bool isLongest = type.times == Times::longest;

    if (type.sizes == Sizes::narrow)
        return isLongest ? 0.5f * fallingFrom (110, sub1Knob, minus9Decibels, 4)
                         : 0.7f * fallingFrom (110, sub1Knob, minus9Decibels, 3);

    if (isLongest)
        return 0.7f * weighedBySize (fallingFrom (100, sub1Knob, minus9Decibels, 3), sizeKnob, 0.3f);

    return 0.7f * restoredBySize (fallingFrom (100, sub1Knob, 0.3f, 2), sizeKnob, 7);
}

BiquadCoefficients preFilterAt (int knob)
{
    if (knob <= knobOff)
        return passThrough;

    // Step 4 gives 200 + 13.2 = 213 Hz, step 197 about 1383 Hz. q stays at 0.01, a very wide band,
    // up to step 25 and then grows to 3.01 at step 255.
    const double centreHz = 200.0 + FrequencySweep { 13.1826f, 1.0235746f }.hzAt (knob);
    const double q = 0.01 + 3.0 * std::pow (std::max (knob - 25.7365, 0.0) / 229.2635, 2);
    return FilterDesign::bandPassAround (prewarped (centreHz), q);
}

FilterDesign::Corner toneCorner (int knob, double fromHz, double toHz)
{
    // Moves by equal ratios: from 54 to 6310 Hz the halfway point is 584 Hz, their geometric mean.
    return prewarped (fromHz * std::pow (toHz / fromHz, progress (knob, knobOff + 1, knobMaximum)));
}

constexpr double lowestToneHz = 54.0;
constexpr double highestToneHz = 17330.0;

const auto preFilters = forEveryStep (preFilterAt);

const auto toneHighPasses =
    forEveryStep ([] (int knob) { return FilterDesign::highPass (toneCorner (knob, lowestToneHz, 6310.0)); });

const auto toneLowPasses =
    forEveryStep ([] (int knob) { return FilterDesign::lowPass (toneCorner (knob, highestToneHz, 261.0)); });

const auto toneBandPasses = forEveryStep (
    [] (int knob) {
        return FilterDesign::bandPass (toneCorner (knob, lowestToneHz, 500.0),
                                       toneCorner (knob, highestToneHz, 1500.0));
    });
} // namespace

float sizeFactor (ReverbType type, int sizeKnob)
{
    const float size = roomSize (type, sizeKnob);
    const bool isWide = type.sizes == Sizes::wide;

    if (type.isUp)
    {
        // The wide range reaches 0.3 + 3 = 3.3, the largest factor of the four laws. The longest
        // comb, 1992 frames, then becomes 6573 and must stay below CombLine's 8192.
        const float share = (size - 1.0f) / 99.0f;
        return isWide ? 0.3f + 3.0f * power (share, 4) : 0.6f + 1.2f * power (share, 2);
    }

    return isWide ? 0.2f + 0.171f * power (1.01f + 0.02306f * size, 2)
                  : 0.6f + 0.171f * power (1.0f + 0.013f * size, 2);
}

float reverbSeconds (ReverbType type, int sub1Knob, int depthKnob)
{
    const float share = depthOf (sub1Knob);
    const float seconds = type.times == Times::shortest
                              ? 1.0f + 8.0f * share
                              : 1.0f + (type.times == Times::longest ? 100.0f : 49.0f) * power (share, 3);

    // Turning the depth knob off must bring even the longest tail to an end.
    return depthKnob <= knobOff ? std::min (seconds, 8.0f) : seconds;
}

float combGain (float lengthFrames, float seconds)
{
    // A tail makes engineRateHz * seconds / lengthFrames passes in its reverb time, and together
    // they must come to 10^-3, or 60 dB. If one pass lasts a tenth of that time, the gain is
    // 10^-0.3 = 0.50.
    return std::pow (10.0f, -3.0f * lengthFrames / (engineRateHz * seconds));
}

float inputGain (ReverbType type, int sizeKnob)
{
    if (type.isUp)
        return 0.189f;

    const float size = roomSize (type, sizeKnob);
    // From size 55 up the gain is the full 0.2; at size 1 it is 0.007 plus a lift of 0.046.
    // Without the clamps the squares would grow again in larger rooms.
    const float belowFull = std::max (55.0f - size, 0.0f) / 55.0f;
    const float smallRoomLift = 0.018f * power (0.1f * std::max (17.0f - size, 0.0f), 2);
    return 0.2f * (1.0f - power (belowFull, 2)) + smallRoomLift;
}

float outputLevel (ReverbType type, int sub1Knob, int sizeKnob)
{
    if (type.times == Times::shortest)
        return 0.7f;

    return type.isUp ? levelOfReverbUp (type, sub1Knob, sizeKnob) : levelOfReverbDown (type, sub1Knob, sizeKnob);
}

const BiquadCoefficients& preFilter (ReverbType type, int depthKnob)
{
    constexpr int lastNarrowStep = 197; // 1.4 kHz

    return pick (preFilters, type.sizes == Sizes::narrow ? std::min (depthKnob, lastNarrowStep) : depthKnob);
}

float preFilterGain (int depthKnob)
{
    return 1.0f + 0.8f * power (depthOf (depthKnob), 4);
}

std::array<BiquadCoefficients, 2> toneFilter (int filterType, int toneKnob)
{
    enum class Tone
    {
        highPass,
        lowPass,
        bandPass
    };

    switch (static_cast<Tone> (filterType))
    {
        // The section that does not move stays at step 0 of its table, so with the knob off the
        // high-pass and low-pass types pass the same band, 54 to 17330 Hz.
        case Tone::highPass: return { toneLowPasses.front(), pick (toneHighPasses, toneKnob) };
        case Tone::lowPass: return { pick (toneLowPasses, toneKnob), toneHighPasses.front() };
        case Tone::bandPass: break;
    }

    // A type number outside the enum also ends here, as a band-pass.
    return { pick (toneBandPasses, toneKnob), passThrough };
}

float toneGain (int toneKnob)
{
    return 1.0f + 0.5f * progress (toneKnob, 0, knobMaximum);
}
} // namespace tvl::ReverbLaws
