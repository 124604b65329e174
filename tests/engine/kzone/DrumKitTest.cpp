/*
 * Plays the four drum voices through their pads and measures level, length, pitch and brightness,
 * then how hits and releases follow one another. A hit on a drum that still sounds first fades it
 * out over fadeFrames, while a silent drum starts at once. The tests therefore let a drum end or
 * release it before they compare hits, or skip the fade. Several checks ask for exact equality,
 * which holds only if a voice starts from the same state at each hit.
 */
#include "KzoneRig.h"

#include <array>
#include <numbers>

namespace tvl::test
{
namespace
{
constexpr int kick = 0, snare = 1, clap = 2, hihat = 3;

/** The frequency of the sine that is as steep, for its level, as this signal. */
double brightnessHz (Excerpt signal)
{
    // The difference between neighbouring frames of a sine is 2 * sin (pi * f / rate) times its
    // level, and the return line solves that for f. At 48 kHz a ratio of 1 gives 8000 Hz. The
    // signal must not be silent, because its level is the divisor.
    Signal slope;

    for (std::size_t i = 1; i < signal.size(); ++i)
        slope.push_back (signal[i] - signal[i - 1]);

    return std::asin (0.5 * rms (slope) / rms (signal)) * engineRateHz / std::numbers::pi;
}
} // namespace

TEST (DrumKit, EachDrumHasItsLevelAndLengthForEachDecayAndEnvelope)
{
    // Worked out with a separate model of the four voices. An energy of 0 dB is one second at full scale.
    struct Case
    {
        int pad, decay, envelope;
        double peakDb, energyDb;
        int msAboveMinus60Db;
    };

    constexpr auto cases = std::to_array<Case> ({
        { kick, 0, 0, -3.08, -16.36, 296 },  { kick, 1, 0, -3.00, -14.68, 446 },  { kick, 2, 0, -3.02, -12.45, 760 },
        { kick, 0, 1, -3.08, -14.05, 246 },  { kick, 1, 1, -3.00, -12.19, 367 },  { kick, 2, 1, -3.02, -9.76, 600 },
        { snare, 0, 0, -3.21, -22.56, 288 }, { snare, 1, 0, -3.21, -21.53, 442 }, { snare, 2, 0, -3.21, -20.61, 708 },
        { snare, 0, 1, -3.21, -22.31, 141 }, { snare, 1, 1, -3.21, -21.23, 215 }, { snare, 2, 1, -3.21, -20.23, 343 },
        { clap, 0, 0, -4.40, -27.07, 457 },  { clap, 1, 0, -4.40, -25.55, 825 },  { clap, 2, 0, -4.40, -23.34, 1269 },
        { clap, 0, 1, -4.40, -25.31, 199 },  { clap, 1, 1, -4.40, -23.26, 351 },  { clap, 2, 1, -4.40, -20.77, 555 },
        { hihat, 0, 0, -2.86, -27.69, 173 }, { hihat, 1, 0, -2.76, -26.55, 288 }, { hihat, 2, 0, -1.86, -23.85, 536 },
        { hihat, 0, 1, -3.95, -27.51, 82 },  { hihat, 1, 1, -4.20, -26.27, 136 }, { hihat, 2, 1, -3.53, -23.53, 253 },
        { kick, 3, 0, -3.00, -14.68, 446 }, // An unknown decay is the middle one.
    });

    KzoneRig rig;

    for (auto [pad, decay, envelope, peakDb, energyDb, ms] : cases)
    {
        SCOPED_TRACE (testing::Message() << "pad " << pad << ", decay " << decay << ", envelope " << envelope);
        rig.setDrum (pad, 3, decay, envelope);
        // Longer than the time to -60 dB, so that the drum can run out by itself: 296 ms becomes
        // 553 ms.
        const auto sound = rig.hit (pad, (ms + 50) * 8 / 5 * framesPerMs);

        EXPECT_NEAR (decibels (peak (sound)), peakDb, 0.05);
        // Multiplying by the root of the length in seconds turns the mean into a total, so the
        // silence after the drum does not change the result.
        EXPECT_NEAR (decibels (rms (sound) * std::sqrt (static_cast<double> (sound.size()) / engineRateHz)), energyDb,
                     0.05);
        EXPECT_NEAR (soundingFrames (sound, 0.001f), ms * framesPerMs, 2 * framesPerMs);

        // Having ended by itself, the drum answers the next hit without a fade.
        EXPECT_EQ (largestDifference (rig.hit (pad, fadeFrames), sound), 0.0f);
        // Ends the hit made for the comparison above. Otherwise the next case would begin with the
        // fade of a retrigger.
        rig.send (pad, PadCode::release, 2 * fadeFrames);
    }
}

TEST (DrumKit, ThePitchKnobTunesTheKickAndTheSnareByItsRange)
{
    struct Case
    {
        int knob, range;
        // A range of n reaches n + 1 semitones: 6 gives 2^(7/12) = 1.498. The kick's 81 % is taken
        // in hertz: an octave down would be 24.95 Hz lower, and 0.81 of that takes 49.9 to 29.7.
        double ratio, kickHz;
    };

    // Turned down, the kick drops by 81 % of the interval.
    for (auto [knob, range, ratio, kickHz] : { Case { 128, 11, 1.0, 49.9 },
                                               { 255, 11, 2.0, 99.8 },
                                               { 0, 11, 0.5, 29.7 },
                                               { 195, 11, 1.414, 70.6 },
                                               { 255, 6, 1.498, 74.8 },
                                               { 0, 4, 0.749, 39.8 } })
    {
        SCOPED_TRACE (ratio);
        KzoneRig rig;
        rig.set (Word::pitchVolume, knob);
        // The two directions have ranges of their own, so only the word for the side that the knob
        // is on is set.
        rig.set (knob < 128 ? Word::pitchMinus : Word::pitchPlus, range);
        rig.setDrum (kick, 3, 2, 1);
        rig.setDrum (snare, 3, 2, 0);

        // The search from 70 to 400 Hz covers the snare's 84 to 336 Hz over the ratios used here.
        EXPECT_NEAR (strongestHz (between (rig.hit (snare, seconds (0.8)), seconds (0.035), seconds (0.15)), 70, 400),
                     168.2 * ratio, 3.0);
        EXPECT_NEAR (pitchHz (from (rig.hit (kick, seconds (0.5)), seconds (0.2))), kickHz, 0.5);
    }
}

TEST (DrumKit, ThePitchKnobBrightensTheClapAndTheHihat)
{
    for (int pad : { clap, hihat })
    {
        KzoneRig rig;
        double darkerHz = 0.0;

        for (int knob : { 0, 128, 255 })
        {
            rig.set (Word::pitchVolume, knob);
            // The clap still sounds when the next knob value is tried, so the first fadeFrames may
            // hold the end of the hit before and are left out.
            const double hz = brightnessHz (from (rig.hit (pad, seconds (0.1)), fadeFrames));
            EXPECT_GT (hz, 1.1 * darkerHz) << "pad " << pad << ", knob " << knob;
            darkerHz = hz;
        }
    }
}

TEST (DrumKit, TheGainOptionCountsDownInDecibelsAndIsReadAtTheHit)
{
    KzoneRig rig;

    for (int pad = 0; pad < numPads; ++pad)
    {
        const auto levelDb = [&] (int gain)
        {
            rig.setDrum (pad, gain, 1, 0);
            auto sound = rig.hit (pad, blockFrames);
            // Gain, decay and envelope change one block into the hit. If the voice read them while
            // it sounds, the differences between gains would no longer come out in whole decibels.
            rig.setDrum (pad, 0, 0, 1);
            sound = sound + rig.listen (blocks (20));
            rig.send (pad, PadCode::release, 2 * fadeFrames);
            return decibels (rms (sound));
        };

        for (int gain = 0; gain <= 7; ++gain)
            EXPECT_NEAR (levelDb (gain) - levelDb (3), gain == 7 ? 0 : 3 - gain, 0.001) << "pad " << pad;
    }
}

TEST (DrumKit, ARetriggerFadesOutAndThenRepeatsTheHitExactly)
{
    for (int pad = 0; pad < numPads; ++pad)
    {
        SCOPED_TRACE (pad);
        KzoneRig rig;
        const auto first = rig.hit (pad, blocks (100));
        // This hit is itself a retrigger, so it plays its fade and then 20 blocks. The next one
        // therefore interrupts the drum at frame blocks (20) of its sound.
        rig.hit (pad, fadeFrames + blocks (20));
        const auto again = rig.hit (pad, fadeFrames + blocks (100));

        for (int i = 0; i < fadeFrames; ++i)
            ASSERT_NEAR (again[i].left, first[blocks (20) + i].left * (1.0 - (i + 1.0) / fadeFrames), 1.0e-5);

        // The new hit starts right after the fade and matches the first in each frame, noise
        // included.
        EXPECT_EQ (largestDifference (from (again, fadeFrames), first), 0.0f);
    }
}

TEST (DrumKit, AReleaseFadesADrumOutEvenOnItsWayToARetrigger)
{
    KzoneRig rig;
    // A release on a drum that is not sounding has nothing to fade and must stay silent.
    EXPECT_EQ (peak (rig.send (kick, PadCode::release, fadeFrames)), 0.0f);

    rig.hit (kick, blocks (100));
    EXPECT_NEAR (soundingFrames (rig.send (kick, PadCode::release, blocks (50))), fadeFrames, 1);

    rig.hit (kick, blocks (100));
    rig.hit (kick, blocks (2));
    // The retrigger's fade has run for two blocks when the release comes. Only its remaining three
    // are heard, so the fade does not start afresh and the waiting hit is dropped.
    EXPECT_NEAR (soundingFrames (rig.send (kick, PadCode::release, blocks (50))), blocks (3), 1);
}
} // namespace tvl::test
