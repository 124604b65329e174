#pragma once

#include "support/EngineRig.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tvl::test
{
/** A tone well inside each band. */
inline constexpr PerBand<double> toneHz { 15000.0, 1150.0, 60.0 };

/** The rig's tempo. */
inline constexpr int beatFrames = seconds (0.5);

/** An engine with one Isolate effect selected and faded in. */
struct IsolateRig : EngineRig
{
    explicit IsolateRig (IsolateEffect effect)
    {
        set (Word::isolateEffect, effect);
        play (silence (blocks (20)));
    }

    void turn (Band band, int knob, BandOptions options = {})
    {
        constexpr PerBand<std::array<Word, 3>> words {
            .high = { Word::isoHiVolume, Word::isolateHighMin, Word::isolateHighMax },
            .mid = { Word::isoMidVolume, Word::isolateMidMin, Word::isolateMidMax },
            .low = { Word::isoLowVolume, Word::isolateLowMin, Word::isolateLowMax },
        };

        set (words[band][0], knob);
        set (words[band][1], options.min);
        set (words[band][2], options.max);
    }

    /** Long enough for a smoothed knob to arrive from the centre. */
    void settle() { play (silence (blocks (140))); }

    double responseDb (double frequencyHz, int settlingFrames = seconds (0.05))
    {
        const auto output = play (sine (frequencyHz, 0.1f, settlingFrames + seconds (0.1)));
        return decibels (amplitudeAt (from (output, settlingFrames), frequencyHz) / 0.1);
    }
};

/** Adds a tone of the given length to a signal. */
inline void addBurst (Signal& signal, int at, double frequencyHz, float amplitude, int frames)
{
    for (auto frame : sine (frequencyHz, amplitude, frames))
        signal.at (at++) += frame;
}

/** Fades a signal in, so that the crossover does not overshoot and raise the band's level. */
inline Signal easedIn (Signal signal)
{
    constexpr int fadeFrames = seconds (0.05);

    for (int i = 0; i < fadeFrames; ++i)
        signal.at (i) *= static_cast<float> (i) / fadeFrames;

    return signal;
}

inline int beats (double count)
{
    return static_cast<int> (count * beatFrames);
}
} // namespace tvl::test
