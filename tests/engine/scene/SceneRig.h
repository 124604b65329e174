#pragma once

#include "dsp/FilterDesign.h"
#include "scene/SceneFx.h"
#include "support/Listening.h"

#include <gmock/gmock.h>
#include <numbers>

namespace tvl::test
{
inline constexpr std::array allSceneEffects { SceneEffect::bpfEcho,   SceneEffect::echo,      SceneEffect::noise,
                                              SceneEffect::spiralUp,  SceneEffect::reverbUp,  SceneEffect::hpfEcho,
                                              SceneEffect::lpfEcho,   SceneEffect::crushEcho, SceneEffect::spiralDown,
                                              SceneEffect::reverbDown };

/** The Scene family alone, at 120 BPM. The echo times are 1/4, 1/2, 3/4 and 1 beat; other options start at 0. */
struct SceneRig
{
    static constexpr int beat = seconds (0.5);

    struct Knobs
    {
        int depth = 0, sub1 = 0, sub2 = 0;
    };

    SceneRig (SceneEffect effect, Knobs knobs)
    {
        set (Word::beatMs, 500);
        set (Word::sceneSub1Upper, SceneFx::noUpperBandLimit);

        for (int tap = 0; tap < numEchoTaps; ++tap)
            set (Word::sceneSub1Time, tap, 2 + tap);

        select (effect);
        set (Word::sceneVolume, knobs.depth);
        set (Word::sub1Volume, knobs.sub1);
        set (Word::sub2Volume, knobs.sub2);
    }

    template <typename... Arguments>
    void set (Word word, Arguments... offsetAndValue)
    {
        mailbox.set (word, offsetAndValue...);
    }

    void select (SceneEffect effect) { set (Word::sceneEffect, effect); }

    Signal play (Excerpt input)
    {
        return inBlocks (input,
                         [this] (StereoBlock& block)
                         {
                             SceneFx::process (scene, mailbox, {}, block);
                             set (Word::leverReturned, false);
                         });
    }

    Signal wait (int frames) { return play (silence (frames)); }

    /** What an effect that leaves the dry signal alone adds to it. */
    Signal playWet (Excerpt input)
    {
        auto output = play (input);

        for (std::size_t i = 0; i < output.size(); ++i)
            output[i] -= input[i];

        return output;
    }

    SceneState scene;
    ParameterMailbox mailbox;
};

/** The gain at one frequency of whatever gave this response to an impulse of 1. */
inline double gainAt (Excerpt response, double frequencyHz)
{
    double real = 0.0, imaginary = 0.0;

    for (int i = 0; i < std::ssize (response); ++i)
    {
        const double phase = 2.0 * std::numbers::pi * frequencyHz * i / engineRateHz;
        real += response[i].left * std::cos (phase);
        imaginary += response[i].left * std::sin (phase);
    }

    return std::hypot (real, imaginary);
}

/** What lies above 5 kHz: nothing of a low tone, but much of a click in it. */
inline Signal trebleOf (Excerpt signal)
{
    const auto highPass = FilterDesign::highPass (FilterDesign::prewarped (5000.0));
    std::array<BiquadState, 4> states {};

    return inBlocks (signal,
                     [&] (StereoBlock& block) {
                         DspFilters::biquadSeries (block, block, { highPass, highPass, highPass, highPass }, states);
                     });
}
} // namespace tvl::test
