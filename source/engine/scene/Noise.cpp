/*
 * Makes white noise, sweeps a band-pass over it and adds echoes half a beat apart. Sub1 sets the
 * gain and the depth knob the level, both applied before the echo line, so each echo keeps the
 * loudness it was made with. The line is handed in apart from the state and is emptied at each
 * start.
 */
#include "scene/Noise.h"

namespace tvl::SceneFx
{
namespace
{
// The center option is the index here, and the order differs from that of the high-pass and
// low-pass ranges, where narrow comes second.
constexpr std::array ranges { BandRange::normal, BandRange::wide, BandRange::narrow };
constexpr Resonances resonances { 0.7f, 0.5f, 0.0f };
constexpr Swing swing { .atRest = 50.0f, .perUnit = -50.0f };

constexpr float whiteNoisePeak = 6.0f;
constexpr float echoFeedback = 0.5f;
constexpr float echoLevel = 0.35f;

/** Silence, then -18, -12, -6, -3, 0, +3 and +6 dB. */
constexpr std::array lowestGains { 0.0f, 0.1258925f, 0.2511886f, 0.5011872f, 0.7079458f, 1.0f, 1.4125376f, 1.9952623f };

/** 0, +3, +6 and +9 dB, then -18, -12, -6 and -3 dB. */
constexpr std::array highestGains { 1.0f,       1.4125376f, 1.9952623f, 2.818383f,
                                    0.1258925f, 0.2511886f, 0.5011872f, 0.7079458f };

/** Sub1 travels between the two limits, and rests half-way across its centre. */
float gainFor (const SceneControls& controls)
{
    constexpr float minus17Decibels = 0.14125375f;

    // Each half of the travel adds up to 0.5: at 127 the first is complete and the second not
    // begun, so the position is 0.5.
    const float position =
        0.5f * (progress (controls.sub1Volume, knobOff, 124) + progress (controls.sub1Volume, 131, 252));

    return minus17Decibels
           * std::lerp (pick (lowestGains, controls.options.sub1Lower), pick (highestGains, controls.options.sub1Upper),
                        position);
}

/** Swells quickly, then falls as the rising band lets more and more of the noise through. */
float levelAt (int knob)
{
    const auto stepsPast = [knob] (int step) { return static_cast<float> (knob - step); };

    if (knob <= knobOff)
        return 0.0f;

    // This piece starts from nothing, as at 4 the square is 0.01 and 0.8 - 0.8 = 0, and it ends
    // close to the 0.8 where the next one begins.
    if (knob <= 50)
        return 0.8f - 80.0f * power (stepsPast (51) * 0.0021276595f, 2);

    if (knob <= 101)
        return 0.53812295f - stepsPast (102) * 0.005134844f;

    return stepsPast (knobOff) * 0.005521043f * power (1.0f - stepsPast (101) * 0.001948052f, 8);
}

int halfBeatFrames (const SceneControls& controls)
{
    return controls.beatMs * framesPerMs / 2;
}

StereoBlock whiteNoise (NoiseSource& source)
{
    StereoBlock block;

    // Both sides draw from one source, one after the other, so they carry different noise.
    for (auto side : { &Frame::left, &Frame::right })
        for (auto& frame : block)
            frame.*side = whiteNoisePeak * source.next();

    return block;
}
} // namespace

EffectOutput noise (NoiseState& state, DelayLine& line, const SceneControls& controls)
{
    if (controls.starting)
    {
        state = { startSweptFilter (controls), Ramp (gainFor (controls)), { halfBeatFrames (controls) } };
        line.restart();
    }

    auto sound = sweptBandPass (state.swept, controls, whiteNoise (state.source),
                                pick (ranges, controls.options.center), resonances, swing);

    state.gain.moveTo (gainFor (controls));
    const auto gains = state.gain.nextBlock();
    const float level = levelAt (state.swept.knob);
    const auto echoes = readTapQuickly (state.tap, line, halfBeatFrames (controls));
    StereoBlock written;

    for (int i = 0; i < blockFrames; ++i)
    {
        // Once the input fade has shut no fresh noise comes, and the echoes halve with each round.
        const auto fresh = sound[i] * (level * gains[i] * power (controls.inputFade[i], 2));
        written[i] = fresh + echoFeedback * echoes[i];
        // The wet fade acts on the echoes that are heard, not on those written back to the line.
        sound[i] = fresh + echoLevel * controls.wet[i] * echoes[i];
    }

    line.push (written);
    return { sound };
}
} // namespace tvl::SceneFx
