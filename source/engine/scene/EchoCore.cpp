/*
 * Sends the input into several delay lines at once and sums what comes back. echoCore sets one
 * level on the shared feed, then circulate gives each line its own share by Sub1's position and
 * returns its echoes. echoBandLimit stands apart and works in place on the block that its caller
 * hands over.
 */
#include "scene/EchoCore.h"

#include "scene/SceneKnobs.h"

namespace tvl::SceneFx
{
namespace
{
constexpr std::array<BiquadCoefficients, 3> lowerLimits { {
    { 0.994461775f, -1.98892355f, 0.994461775f, -1.98889291f, 0.988954246f }, // 60 Hz
    { 0.974055409f, -1.94811082f, 0.974055409f, -1.94743752f, 0.948783994f }, // 284 Hz
    { 0.954774022f, -1.90954804f, 0.954774022f, -1.90750158f, 0.91159451f },  // 500 Hz
} };

constexpr std::array<BiquadCoefficients, 2> upperLimits { {
    { 0.0216207188f, 0.0432414375f, 0.0216207188f, -1.5431211f, 0.629603982f }, // 2,500 Hz
    { 0.0639220551f, 0.12784411f, 0.0639220551f, -1.16857052f, 0.424258769f },  // 4,656 Hz
} };

/** Default, mild and wild. */
constexpr std::array feedbacks { 0.75f, 0.5f, 0.9f };

/** Each tap has its peak at one quarter of Sub1's travel, and falls to nothing at its neighbours' peaks. */
float tapGain (int tap, int sub1Volume)
{
    // Between two peaks both taps share the input: at position 2.5, taps 1 and 2 get 0.35 each and
    // the others nothing. At position 0 no tap is fed.
    const float position = numEchoTaps * progress (sub1Volume, knobOff, 252);
    return 0.7f * std::max (1.0f - std::abs (position - static_cast<float> (tap + 1)), 0.0f);
}

/** The echoes are at their full level almost as soon as the depth knob is on. */
float levelAt (int knob)
{
    return progress (knob, 4, 9);
}

void start (EchoCoreState& core, const SceneControls& controls)
{
    for (int n = 0; n < numEchoTaps; ++n)
    {
        auto& delay = core.delays[n];
        // The line must be emptied along with the new tap, or the fill gate would open on old
        // sound.
        delay.line.restart();
        delay.tap = { echoFrames (controls.liveOptions.sub1Times[n], controls.beatMs) };
        delay.inputGain.jumpTo (0.0f);
    }

    core.level.jumpTo (0.0f);
    core.feed.jumpTo (1.0f);
}

StereoBlock circulate (EchoCoreState::Delay& delay, const StereoBlock& input, int lengthFrames, float feedback)
{
    const auto echoes = readTapGently (delay.tap, delay.line, lengthFrames);
    auto written = scaled (input, delay.inputGain.nextBlock());
    add (written, scaled (echoes, feedback));
    delay.line.push (written);
    return echoes;
}
} // namespace

void echoBandLimit (EchoBandLimitState& limits, const SceneOptions& options, StereoBlock& block)
{
    DspFilters::biquadCascade2 (block, block, pick (lowerLimits, options.sub1Lower), limits.highPass);

    // upperLimits has no entry for option 2, which skips the low-pass.
    if (options.sub1Upper != noUpperBandLimit)
        DspFilters::biquadCascade2 (block, block, pick (upperLimits, options.sub1Upper), limits.lowPass);
}

StereoBlock echoCore (EchoCoreState& core, const SceneControls& controls, const StereoBlock& input)
{
    if (controls.starting)
        start (core, controls);

    core.level.moveTo (levelAt (controls.sceneVolume));
    auto fed = scaled (input, core.level.nextBlock());
    // Once the effect rings out this gate shuts, and the lines live on their feedback alone.
    scale (fed, core.feed.nextBlock (! controls.ringingOut));

    const float feedback = pick (feedbacks, controls.options.sub1Feedback);
    StereoBlock echoes {};

    for (int n = 0; n < numEchoTaps; ++n)
    {
        auto& delay = core.delays[n];
        delay.inputGain.moveTo (tapGain (n, controls.sub1Volume));
        // The times come from the live options, so a new one moves the taps without a restart,
        // while the feedback holds until the next start.
        add (echoes, circulate (delay, fed, echoFrames (controls.liveOptions.sub1Times[n], controls.beatMs), feedback));
    }

    return echoes;
}
} // namespace tvl::SceneFx
