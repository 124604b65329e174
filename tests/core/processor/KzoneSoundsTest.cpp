#include "Performance.h"

#include <array>
#include <numbers>

namespace tvl::test
{
namespace
{
constexpr int fadeFrames = blocks (rampBlocks);

/** The first frame that sounds at all, from `start` on. */
int firstSound (Excerpt signal, int start)
{
    const int found = onset (from (signal, start), 0.0f);
    return found < 0 ? -1 : start + found;
}

Signal followedBySilence (Signal signal, int frames)
{
    signal.resize (signal.size() + static_cast<std::size_t> (frames));
    return signal;
}

struct DrumOptions
{
    int gain = 3, decay = 1, envelope = 0;

    /** How far the pitch knob reaches either way: one semitone more than this. */
    int pitchRange = 11;
};

/** A host that plays at 120 BPM, with these drum options for every drum. */
struct DrumPerformance : Performance
{
    explicit DrumPerformance (std::optional<DrumOptions> options = {})
    {
        if (! options)
            return;

        Customization customization;

        for (int drum = 0; drum < numPads; ++drum)
        {
            customization.table[drumEntry (drum, DrumOption::gain)] = options->gain;
            customization.table[drumEntry (drum, DrumOption::decay)] = options->decay;
            customization.table[drumEntry (drum, DrumOption::envelope)] = options->envelope;
        }

        customization.table[pitchMinusEntry] = options->pitchRange;
        customization.table[pitchPlusEntry] = options->pitchRange;

        customize (customization);
    }

    /** Hits the key at half a beat and returns the sound from its first frame. */
    Excerpt drum (Param key, double beats = 4.0)
    {
        hitAt (0.5, key);
        playUntil (0.5 + beats);
        return from (output(), firstSound (output(), frameOf (0.5)));
    }
};

using BankAudio = std::array<Signal, numPads>;

/** Banks, counted from 1, whose slots hold these signals at 48 kHz; the first of them is selected. */
void loadBanks (Performance& performance, const std::vector<std::pair<int, BankAudio>>& banks)
{
    const auto samples = std::make_shared<SampleBanks>();
    Customization customization;

    for (const auto& [bank, audio] : banks)
        for (int pad = 0; pad < numPads; ++pad)
        {
            const int slot = SampleBanks::slotIndex (bank - 1, pad);
            const auto& signal = audio[static_cast<std::size_t> (pad)];
            samples->slots[slot] = signal;
            customization.slots[slot] = { .loaded = true, .end = std::ssize (signal), .sampleRateHz = engineRateHz };
        }

    customization.banks = samples;
    performance.customize (customization);
    performance.automate (std::array { Param::bank1, Param::bank2, Param::bank3,
                                       Param::bank4 }[static_cast<std::size_t> (banks.front().first - 1)],
                          1);
}
} // namespace

TEST (KzoneSounds, EachDrumSoundsAtItsLevelForItsLength)
{
    // From a separate model of the four voices, as in the engine's own tests.
    struct Case
    {
        Param key;
        DrumOptions options;
        double peakDb;
        int msAboveMinus60Db;
    };

    const auto cases = std::to_array<Case> ({
        { Param::kick, {}, -3.00, 446 },
        { Param::snare, {}, -3.21, 442 },
        { Param::clap, {}, -4.40, 825 },
        { Param::hihat, {}, -2.76, 288 },

        // Each option changes what it names, and only that.
        { Param::kick, { .decay = 0 }, -3.08, 296 },
        { Param::kick, { .decay = 2 }, -3.02, 760 },
        { Param::kick, { .envelope = 1 }, -3.00, 367 },
        { Param::snare, { .decay = 2, .envelope = 1 }, -3.21, 343 },
        { Param::clap, { .decay = 0, .envelope = 1 }, -4.40, 199 },
        { Param::hihat, { .decay = 2 }, -1.86, 536 },
        { Param::kick, { .gain = 0 }, 0.0, -1 },
        { Param::snare, { .gain = 6 }, -6.21, -1 },
        { Param::clap, { .gain = 1 }, -2.40, -1 },
    });

    for (const auto& [key, options, peakDb, ms] : cases)
    {
        SCOPED_TRACE (testing::Message() << "key " << static_cast<int> (key) << ", gain " << options.gain << ", decay "
                                         << options.decay << ", envelope " << options.envelope);
        DrumPerformance performance (options);
        const auto sound = performance.drum (key);

        EXPECT_NEAR (decibels (peak (sound)), peakDb, 0.05);

        if (ms >= 0)
        {
            EXPECT_NEAR (soundingFrames (sound, 0.001f), ms * framesPerMs, 2 * framesPerMs);
        }
    }
}

TEST (KzoneSounds, ARetriggeredDrumFadesOutAndRepeatsItsHitSampleForSample)
{
    for (auto key : { Param::kick, Param::snare, Param::clap, Param::hihat })
    {
        SCOPED_TRACE (static_cast<int> (key));
        DrumPerformance performance;
        performance.blockLengths = ProcessorRig::ragged (700, 3);
        performance.hitAt (0.5, key);
        performance.hitAt (0.9, key);
        performance.playUntil (2.0);

        const auto output = performance.output();
        const int first = firstSound (output, performance.frameOf (0.5));
        const int untouched = performance.frameOf (0.9) - first;
        const auto original = between (output, first, first + untouched - blockFrames);

        // The second hit fades the first out over five blocks, and then starts again from nothing.
        int again = performance.frameOf (0.9);

        while (again < performance.frameOf (0.9) + blocks (8)
               && largestDifference (from (output, again), original) != 0)
            ++again;

        ASSERT_LT (again, performance.frameOf (0.9) + blocks (8));
        EXPECT_GE (again, performance.frameOf (0.9) + fadeFrames - blockFrames);
    }
}

TEST (KzoneSounds, ThePitchKnobTunesTheDrumsAsFarAsItsRangeEitherWay)
{
    struct Case
    {
        int knob, range;
        double snareHz, kickHz;
    };

    // The snare's tone follows the knob; turned down, the kick's body falls by only 81 % of the interval.
    for (auto [knob, range, snareHz, kickHz] : { Case { 128, 11, 168.2, 49.9 },
                                                 { 0, 11, 84.1, 29.7 },
                                                 { 255, 11, 336.4, 99.8 },
                                                 { 255, 6, 252.0, 74.8 },
                                                 { 0, 4, 126.0, 39.8 } })
    {
        SCOPED_TRACE (testing::Message() << "knob " << knob << ", range " << range);
        DrumPerformance kick (DrumOptions { .decay = 2, .envelope = 1, .pitchRange = range });
        kick.automate (Param::pitch, knob);
        EXPECT_NEAR (pitchHz (between (kick.drum (Param::kick, 1.0), seconds (0.2), seconds (0.5))), kickHz, 0.5);

        DrumPerformance snare (DrumOptions { .decay = 2, .pitchRange = range });
        snare.automate (Param::pitch, knob);
        const auto tone = between (snare.drum (Param::snare, 1.0), seconds (0.035), seconds (0.15));
        EXPECT_NEAR (strongestHz (tone, 70, 400), snareHz, 3.0);
    }
}

TEST (KzoneSounds, ThePitchKnobTakesTheRollAnOctaveEitherWayAndItsRepeatsStayOnTheBeat)
{
    // A tone in the first half of every other beat. The roll catches one and the silent beat after it, so that each
    // repeat shows where it starts, and a fast head that runs ahead of its beat finds nothing there.
    //
    // A slow head splices onto the play head wherever that has got to, which moves the phase of a tone by a part of
    // its period; at some pitches zero crossings read that as up to 2 % sharp, but at this one they read true.
    constexpr double toneHz = 3000.0;
    constexpr double repeatGrace = blocks (7) / 24000.0;

    for (auto [knob, ratio] : { std::pair { 128, 1.0 }, { 0, 0.5 }, { 255, 2.0 } })
    {
        SCOPED_TRACE (knob);
        Performance performance;
        performance.inputAt = [] (double beat)
        {
            const bool sounds = std::fmod (beat, 2.0) < 0.5;
            const double tone = std::sin (beat * 0.5 * toneHz * 2.0 * std::numbers::pi);
            return Frame::mono (sounds ? 0.5f * static_cast<float> (tone) : 0.0f);
        };

        performance.automate (Param::pitch, knob);
        performance.hitAt (0.1, Param::roll);
        performance.playUntil (1.9);
        performance.touch (3);
        performance.playUntil (6.5);

        EXPECT_THAT (performance.onsets (2.5),
                     testing::Pointwise (testing::DoubleNear (repeatGrace), std::vector { 3.0, 4.0, 5.0, 6.0 }));

        for (double beat : { 3.0, 4.0, 5.0 })
        {
            const auto repeat =
                between (performance.output(), performance.frameOf (beat + 0.03), performance.frameOf (beat + 0.45));
            EXPECT_NEAR (pitchHz (repeat), toneHz * ratio, 0.01 * toneHz * ratio) << "at beat " << beat;
        }
    }
}

TEST (KzoneSounds, ThePitchKnobTakesASampleAnOctaveEitherWayInItsOwnTime)
{
    for (auto [knob, ratio] : { std::pair { 0, 0.5 }, { 255, 2.0 } })
    {
        SCOPED_TRACE (knob);
        Performance performance;
        loadBanks (performance,
                   { { 1,
                       { silence (10), silence (10),
                         followedBySilence (sine (3000.0, 0.5f, seconds (0.5)), seconds (0.6)), silence (10) } } });
        performance.automate (Param::pitch, knob);
        performance.hitAt (0.5, Param::clap);
        performance.playUntil (3.0);

        const auto sound = from (performance.output(), firstSound (performance.output(), performance.frameOf (0.5)));
        EXPECT_NEAR (pitchHz (between (sound, 0, seconds (0.4))) / 3000.0, ratio, 0.01 * ratio);
        EXPECT_NEAR (soundingFrames (sound, 0.1f), seconds (0.5), 1200);
    }
}

TEST (KzoneSounds, ASamplePlaysFrameForFrameAndNothingOfItsNeighbours)
{
    constexpr int shortSlot = 3000;
    const std::array slots { noise (0.5f, seconds (1), 1), noise (0.5f, shortSlot, 2), noise (0.5f, seconds (1), 3),
                             noise (0.5f, seconds (1), 4) };

    for (const auto& lengths : { ProcessorRig::always (256), ProcessorRig::ragged (3000, 5) })
    {
        Performance performance;
        performance.blockLengths = lengths;
        loadBanks (performance, { { 1, slots } });
        performance.hitAt (0.5, Param::snare);
        performance.playUntil (1.5);

        // It plays from its second frame, so that a slow head has one behind it.
        const auto sound = from (performance.output(), firstSound (performance.output(), performance.frameOf (0.5)));
        const auto audio = from (slots[1], 1);

        EXPECT_EQ (largestDifference (between (sound, fadeFrames, shortSlot - fadeFrames), from (audio, fadeFrames)),
                   0.0f);
        EXPECT_EQ (soundingFrames (sound), shortSlot - 1);
    }
}

TEST (KzoneSounds, ASyncedLoopFollowsTheTempoRightUpToItsNextStart)
{
    // Two beats at 120 BPM, which must last two beats at any tempo.
    // A slow head splices onto the play head wherever that has got to, which moves the phase of a tone by a part of
    // its period; at some pitches zero crossings read that as up to 2 % sharp, but at this one they read true.
    constexpr double toneHz = 3000.0;

    for (double bpm : { 60.0, 90.0, 120.0, 180.0 })
    {
        SCOPED_TRACE (bpm);
        Performance performance;
        performance.playHead.bpm = bpm;

        const auto banks = std::make_shared<SampleBanks>();
        banks->slots[0] = sine (toneHz, 0.5f, seconds (1.0));
        Customization customization;
        customization.slots[0] = {
            .loaded = true, .end = seconds (1.0), .sampleRateHz = engineRateHz, .tempo = 12000, .sync = true
        };
        customization.banks = banks;
        performance.customize (customization);
        performance.automate (Param::bank1, 1);

        performance.hitAt (0.3, Param::kick);
        performance.playUntil (6.6);

        const auto output = performance.output();
        const int start = performance.frameOf (0.5);

        for (int lap = 0; lap < 3; ++lap)
        {
            const int lapStart = start + performance.frameOf (2.0 * lap);
            const int lapEnd = lapStart + performance.frameOf (2.0) - blocks (8);
            const auto inside = between (output, lapStart + blocks (6), lapEnd);
            EXPECT_NEAR (pitchHz (inside), toneHz * bpm / 120.0, 0.01 * toneHz * bpm / 120.0) << "lap " << lap;

            // A sine of 0.5 has an RMS of 0.354: the loop still plays in the last quarter beat before it starts again.
            EXPECT_GT (rms (between (output, lapEnd - performance.frameOf (0.25), lapEnd)), 0.34) << "lap " << lap;
        }
    }
}

TEST (KzoneSounds, AHitDuringABankChangeSoundsOnTheNewBank)
{
    Performance performance;
    loadBanks (performance, { { 1, { constant (0.5f, seconds (1)), silence (10), silence (10), silence (10) } },
                              { 2, { constant (-0.25f, seconds (1)), silence (10), silence (10), silence (10) } } });
    performance.hitAt (0.5, Param::kick);
    performance.playUntil (1.0);
    performance.automate (Param::bank2, 1);
    performance.playUntil (1.0 + blocks (2) / performance.framesPerBeat());
    performance.hit (Param::kick);
    performance.playUntil (1.5);

    const auto output = performance.output();
    EXPECT_EQ (output[static_cast<std::size_t> (performance.frameOf (0.9))].left, 0.5f);
    EXPECT_EQ (output[static_cast<std::size_t> (performance.frameOf (1.4))].left, -0.25f);
    EXPECT_LT (largestStep (from (output, performance.frameOf (0.9))), 0.01f);
}

TEST (KzoneSounds, ABarRecordedBeforeTheSongsStartPlaysBackInTheNextBar)
{
    Performance performance;
    performance.playHead.ppq = -6.0;
    performance.blockLengths = ProcessorRig::ragged (1000);
    performance.loadBlips();
    performance.automate (Param::overDub, 1);
    performance.hitAt (0.5, Param::kick);
    performance.hitAt (1.25, Param::snare);
    performance.playUntil (9.6);

    EXPECT_THAT (performance.onsets (0.0, Param::kick), areAt ({ 0.5, 4.5, 8.5 }));
    EXPECT_THAT (performance.onsets (0.0, Param::snare), areAt ({ 1.25, 5.25, 9.25 }));
}
} // namespace tvl::test
