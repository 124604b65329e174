/*
 * Runs a single feedback delay and filters what comes out of it. echoInit reads the tap, mixes the
 * repeats into the input and pushes the sum onto the line; echoFilters then shapes the returned
 * copy alone. Both share one EchoState, which echoInit sets up on a starting block, so it must run
 * first.
 */
#include "scene/Echo.h"

#include "dsp/FilterDesign.h"
#include "scene/SceneKnobs.h"

namespace tvl::SceneFx
{
namespace
{
constexpr std::array<FrequencySweep, 3> cutoffs { {
    { 60.0f, 1.0170013f },  // up to 4.1 kHz
    { 150.0f, 1.0103732f }, // up to 2 kHz
    { 60.0f, 1.0240717f },  // up to 23.5 kHz
} };

BiquadCoefficients highPassAt (const FrequencySweep& cutoff, int knob)
{
    return FilterDesign::highPass (FilterDesign::prewarped (cutoff.hzAt (knob)));
}

const auto highPasses = forEveryStep (cutoffs, highPassAt);

int lengthFrames (const SceneControls& controls)
{
    constexpr std::array zoneEnds { 65, 131, 193 };
    constexpr int shortestMs = 1, longestMs = 4000;

    // The first end that is not below the knob picks the zone: 65 gives 0, 66 gives 1, and 194
    // gives 3, past the last end.
    const auto zone = std::ranges::lower_bound (zoneEnds, controls.sub1Volume) - zoneEnds.begin();
    return std::clamp (echoFrames (controls.liveOptions.sub1Times[zone], controls.beatMs), shortestMs * framesPerMs,
                       longestMs * framesPerMs);
}

float levelAt (int knob)
{
    return progress (knob, knobOff, 192);
}

/** Switched off with the knob at its top, the echo repeats for ever. */
float feedbackFor (const SceneControls& controls)
{
    constexpr int fixedFeedback = 1;
    constexpr float lowest = 0.7f;

    if (controls.liveOptions.center == fixedFeedback)
        return lowest;

    // Half-way up this range, at 190, the running echo feeds back about 0.85.
    return std::lerp (lowest, controls.ringingOut ? 1.0f : 0.993f, progress (controls.sceneVolume, 128, 252));
}

void takeFilter (EchoState& echo, const SceneControls& controls)
{
    echo.filterType = controls.liveOptions.sub2Type;
    echo.filterKnob = controls.sub2Volume;
    echo.filter = {};
}

void start (EchoState& echo, DelayLine& line, const SceneControls& controls)
{
    line.restart();
    echo = { .tap = { lengthFrames (controls) },
             .inputGain = Ramp (0.0f),
             .feedback = Ramp (feedbackFor (controls)),
             .level = Ramp (levelAt (controls.sceneVolume)) };
    echo.inputGain.moveTo (1.0f);
    // This must follow the assignment to echo, which would wipe the filter's type and knob again.
    takeFilter (echo, controls);
}
} // namespace

StereoBlock echoInit (EchoState& echo, DelayLine& line, const SceneControls& controls, const StereoBlock& input)
{
    if (controls.starting)
        start (echo, line, controls);

    const auto repeats = readTapQuickly (echo.tap, line, lengthFrames (controls));

    // While the effect rings out the input fade shuts, and only the repeats go round.
    auto written = scaled (input, controls.inputFade);
    scale (written, echo.inputGain.nextBlock());
    echo.feedback.moveTo (feedbackFor (controls));
    addScaled (written, repeats, echo.feedback.nextBlock());
    line.push (written);

    return repeats;
}

EffectOutput echoFilters (EchoState& echo, const SceneControls& controls, StereoBlock repeats)
{
    ResonantSweep sweep {};

    for (auto& half : sweep)
    {
        echo.filterKnob = stepTowards (echo.filterKnob, controls.sub2Volume);
        half.biquad = pick (pick (highPasses, echo.filterType), echo.filterKnob);
    }

    DspFilters::resonantBiquad (repeats, repeats, sweep, echo.filter);

    // A new type is not swapped in while the filter is heard: the old one fades out first, then
    // takeFilter changes the type and clears the filter's memory.
    if (echo.filterType != controls.liveOptions.sub2Type)
        echo.filterFade.fadeOut();

    echo.level.moveTo (levelAt (controls.sceneVolume));
    scale (repeats, echo.level.nextBlock());
    scale (repeats, echo.filterFade.nextBlock());
    scale (repeats, controls.wet);

    if (echo.filterFade.endBlock())
    {
        takeFilter (echo, controls);
        echo.filterFade.fadeIn();
    }

    // The dry level keeps its default, so the unprocessed signal passes at full gain.
    return { repeats };
}
} // namespace tvl::SceneFx
