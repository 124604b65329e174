/*
 * Checks the Cut/Add effect by ear-like measurements on a running engine: knobs below the centre
 * sweep a filter or take out kicks, and knobs above it add echoes timed by the beat. The helpers
 * build the stimulus and the expected values, and the tests compare amplitudes at single
 * frequencies. Options reach the effect through the min word for the cutting side and the max word
 * for the echo pattern. Where a test plays twice on one rig, the second result depends on what the
 * first left in the echoes.
 */
#include "IsolateRig.h"

#include <complex>

namespace tvl::test
{
namespace
{
/** The start of a low tone counts as a kick, and kicks go round the sweeps, so this waits until that is over. */
double responseDb (double frequencyHz, Band band = Band::high, int knob = 128, int minOption = 0)
{
    // A new rig for each measurement keeps the tail of one tone out of the next.
    IsolateRig rig (IsolateEffect::cutAdd);
    rig.turn (band, knob, { .min = minOption });
    return rig.responseDb (frequencyHz, seconds (0.25));
}

/** A sweep at its own corner, from its analogue prototypes: a Butterworth section inside a feedback loop. */
double sweepAtCornerDb (bool isLowPass, double cornerHz, double feedback)
{
    using namespace std::complex_literals;
    const double angle = 2.0 * std::numbers::pi * cornerHz / engineRateHz;
    // At its corner a Butterworth section has a gain of 1/sqrt(2), a quarter turn late as a
    // low-pass and a quarter turn early as a high-pass. Without feedback the result is therefore
    // -3.01 dB.
    const auto section = (isLowPass ? -1.0i : 1.0i) / std::numbers::sqrt2;
    // The bilinear transform's frequency, relative to the corner of the one-pole filter in the
    // loop. For small angles this is about 0.5i, so that filter's corner lies about an octave
    // above the sweep's.
    const auto s = 1.0i * std::tan (angle / 2.0) / angle;
    // The loop holds the opposite kind of one-pole filter, a high-pass for the low-pass sweep and
    // a low-pass for the other. The polar term is one frame of delay, which turns the phase by the
    // angle itself.
    const auto loop = feedback * section * (isLowPass ? s : 1.0) / (1.0 + s) * std::polar (1.0, -angle);

    return decibels (std::abs (section / (1.0 - loop)));
}

/** Kicks on the beat over a quiet bass note. */
Signal kicks (int count)
{
    // A beat holds 30 whole cycles of the 60 Hz tone, so each kick starts in phase with the note
    // and the two add up to 0.82.
    auto signal = sine (toneHz.low, 0.02f, beats (count));

    for (int beat = 0; beat < count; ++beat)
        addBurst (signal, beats (beat), toneHz.low, 0.8f, seconds (0.05));

    return signal;
}

/** What is heard on each eighth of the beat after a blip in the high band, relative to the blip. */
std::array<double, 7> echoesOfABlip (IsolateRig& rig, int beat = beatFrames)
{
    // The extra 1000 frames are more than the last window needs, which starts at 7/8 of the beat
    // and is 480 frames long.
    auto input = silence (beat + 1000);
    addBurst (input, 0, toneHz.high, 0.5f, 480);
    const auto output = rig.play (input);
    std::array<double, 7> levels;

    // Half of the window is silent if the echo is as much as 5 ms off its place.
    for (int tap = 0; tap < 7; ++tap)
        levels[tap] = amplitudeAt (from (output, beat * (tap + 1) / 8).first (480), toneHz.high) / 0.5;

    return levels;
}
} // namespace

TEST (CutAdd, CentredItColoursOnlyTheBassSplit)
{
    for (double frequencyHz : { 60.0, 1150.0, 15000.0 })
        EXPECT_NEAR (responseDb (frequencyHz), 0.0, 0.1);

    // The split's two halves add 0.7 dB where the equaliser takes off 2.7 dB.
    EXPECT_NEAR (responseDb (200.0), 0.7 - 2.7, 0.1);
}

TEST (CutAdd, TheSweepsPutTheirCornerAndResonanceWhereTheKnobSays)
{
    struct Case
    {
        Band band;
        int knob;
        double cornerHz, feedback;
    };

    for (auto [band, knob, cornerHz, feedback] :
         { Case { Band::high, 0, 225.0, 0.0 }, Case { Band::high, 41, 797.0, 1.997 },
           Case { Band::high, 82, 2823.1, 2.0 }, Case { Band::mid, 0, 5000.0, 0.72 },
           Case { Band::mid, 26, 1695.6, 0.954 }, Case { Band::mid, 41, 908.6, 0.9 } })
    {
        const bool isLowPass = band == Band::high;
        // The response at the centre is subtracted so that the colouring of the bass split does
        // not count towards the sweep.
        const double centredDb = responseDb (cornerHz);

        for (int resonance : { 0, 1 })
            EXPECT_NEAR (responseDb (cornerHz, band, knob, resonance) - centredDb,
                         sweepAtCornerDb (isLowPass, cornerHz, resonance * feedback), 0.05)
                << cornerHz;

        // A second-order slope is enough for this limit: 15000 Hz is 5.3 times the highest
        // low-pass corner, which gives about -29 dB.
        EXPECT_LT (responseDb (isLowPass ? toneHz.high : toneHz.low, band, knob), -28.0);
    }
}

TEST (CutAdd, TheLowKnobTakesOutTheKickAndLeavesTheBassNote)
{
    const auto kickAndNote = [] (int knob, TransientMode mode)
    {
        IsolateRig rig (IsolateEffect::cutAdd);
        rig.turn (Band::low, knob, { .min = static_cast<int> (mode) });
        const auto output = rig.play (kicks (3));

        // From beat 2.6 on the last kick is over, so only the note is left, and it must keep its
        // 0.02 in each mode.
        EXPECT_NEAR (amplitudeAt (from (output, beats (2.6)), toneHz.low), 0.02, 0.001);
        // The third kick lasts from beat 2 to 2.1. The window leaves out its first 0.03 beats, and
        // 0.82 is the level of kick and note together.
        return amplitudeAt (between (output, beats (2.03), beats (2.1)), toneHz.low) / 0.82;
    };

    const double normal = kickAndNote (0, TransientMode::normal);

    EXPECT_NEAR (kickAndNote (123, TransientMode::normal), 1.0, 0.03);
    EXPECT_LT (normal, 0.1);
    EXPECT_NEAR (kickAndNote (0, TransientMode::gentle), 2.0 * normal, 0.4 * normal);
    EXPECT_LT (kickAndNote (0, TransientMode::hard), 0.3 * normal);
}

TEST (CutAdd, EachPatternBringsItsEchoesInByTurns)
{
    struct Case
    {
        int pattern, knob;
        std::array<double, 7> eighths;
        double trim;
    };

    for (const auto& [pattern, knob, eighths, trim] : {
             Case { 0, 131, { 0, 0, 0, 0, 0, 0, 0 }, 1.0 },
             Case { 0, 193, { 0, 0.5, 0, 1, 0, 0.5, 0 }, 1.0 },
             Case { 0, 255, { 1, 1, 1, 1, 1, 1, 1 }, 0.634 },
             Case { 1, 162, { 0, 0.5, 0, 0.5, 0, 0.5, 0 }, 1.0 },
             Case { 1, 224, { 0.5, 1, 0.5, 1, 0.5, 1, 0.5 }, 0.82 },
             Case { 2, 191, { 0, 1, 0, 0.5, 0, 0, 0 }, 1.0 },
             Case { 2, 255, { 0, 1, 0, 1, 0, 1, 0 }, 0.634 },
         })
    {
        IsolateRig rig (IsolateEffect::cutAdd);
        rig.turn (Band::high, knob, { .max = pattern });
        // A beat of silence lets the smoothed knob arrive before the blip is played.
        rig.play (silence (beats (1)));
        const auto levels = echoesOfABlip (rig);

        for (int tap = 0; tap < 7; ++tap)
            EXPECT_NEAR (levels[tap], 0.77 * trim * eighths[tap], 0.005) << pattern << ", " << knob << ", " << tap;
    }
}

TEST (CutAdd, TheEchoesFollowTheTempo)
{
    IsolateRig rig (IsolateEffect::cutAdd);
    rig.turn (Band::high, 255);
    // A beat of 333 ms puts the echoes 1998 frames apart at 48 kHz, still clear of the 480 frames
    // of the blip.
    rig.set (Word::beatMs, 333);
    rig.play (silence (beats (1)));

    for (double level : echoesOfABlip (rig, 333 * framesPerMs))
        EXPECT_NEAR (level, 0.77 * 0.634, 0.005);
}

TEST (CutAdd, TheLowEchoRepeatsOnlyTheKick)
{
    IsolateRig rig (IsolateEffect::cutAdd);
    rig.turn (Band::low, 172);
    const auto output = rig.play (kicks (3));

    // The echo of the third kick starts half a beat after it, at beat 2.5. The next window lies
    // between kick and echo, where a repeated note would raise the level above 0.02.
    EXPECT_NEAR (amplitudeAt (between (output, beats (2.53), beats (2.6)), toneHz.low), 0.77 * 1.5 * 0.8, 0.1);
    EXPECT_NEAR (amplitudeAt (between (output, beats (2.3), beats (2.45)), toneHz.low), 0.02, 0.002);
}

TEST (CutAdd, TheMidEchoRepeatsItsBandButNothingOfLastTimeWhenSelectedAgain)
{
    IsolateRig rig (IsolateEffect::cutAdd);
    rig.turn (Band::mid, 172);
    rig.play (sine (toneHz.mid, 0.5f, beats (2)));

    // The input has stopped, so what sounds here is only the echo. The 0.4 beats end before the
    // half-beat echo of the tone does.
    const auto echo = rig.play (silence (beats (0.4)));
    EXPECT_NEAR (amplitudeAt (from (echo, beats (0.2)), toneHz.mid), 0.77 * 0.5, 0.01);

    // Silence while the effect is off does not reach a delay line that has stopped, so an echo
    // kept from before would return when the effect is selected again.
    rig.set (Word::isolateEffect, IsolateEffect::none);
    rig.settle();
    rig.set (Word::isolateEffect, IsolateEffect::cutAdd);

    EXPECT_LT (peak (rig.play (silence (beats (2)))), 1.0e-6f);
}
} // namespace tvl::test
