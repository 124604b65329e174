/*
 * Checks the Trans/Roll effect, in which a transient starts a gate below the centre of a knob or a
 * repeating roll above it, both placed on the grid of the beat. WaitingRig stops just before a
 * line of the grid, so positions in the next output count from that line. Edges turns the output
 * into block positions where the tone comes and goes, and the tests compare these with beats.
 * Other tests use amplitudes at two frequencies to tell the roll from the live band.
 */
#include "IsolateRig.h"

namespace tvl::test
{
namespace
{
// A sixteenth of a beat, not a sixteenth note: 1500 frames at 48 kHz.
constexpr int sixteenthFrames = beatFrames / 16;

/** Where a tone in the high band comes and goes, to the nearest block. */
struct Edges
{
    // A tone that is on in the first block counts as a rise at 0. One still on at the end has no
    // fall, so rises can be one longer than falls, and a last part shorter than a block is
    // ignored.
    Edges (Excerpt signal, float threshold)
    {
        bool wasOn = false;

        for (int at = 0; at + blockFrames <= std::ssize (signal); at += blockFrames)
        {
            const bool isOn = peak (between (signal, at, at + blockFrames)) > threshold;

            if (isOn != wasOn)
                (isOn ? rises : falls).push_back (at);

            wasOn = isOn;
        }
    }

    std::vector<int> rises, falls;
};

/** Trans/Roll with the high knob turned and waiting in silence. The next block has a line of the grid. */
struct WaitingRig : IsolateRig
{
    WaitingRig (int knob, BandOptions options) : IsolateRig (IsolateEffect::transRoll)
    {
        turn (Band::high, knob, options);
        settle();
        // This has to follow settle(), which plays blocks and so moves the position on.
        sixteenths = 0.99;
    }
};

Signal blipAt (int start, int frames)
{
    auto signal = silence (frames);
    addBurst (signal, start, toneHz.high, 0.5f, 400);
    return signal;
}
} // namespace

TEST (TransRoll, TheGateGetsShorterAndFasterAsTheKnobGoesDown)
{
    struct Case
    {
        int style, knob;
        double periodBeats, openBeats;
    };

    for (auto [style, knob, periodBeats, openBeats] :
         { Case { 0, 99, 1.0, 0.5 }, Case { 0, 79, 1.0, 0.375 }, Case { 0, 39, 0.5, 0.1875 },
           Case { 0, 0, 0.25, 0.02525 }, Case { 1, 79, 0.5, 0.1875 }, Case { 1, 9, 0.125, 0.03625 } })
    {
        SCOPED_TRACE (testing::Message() << style << ", " << knob);
        WaitingRig rig (knob, { .min = style });
        const Edges edges (rig.play (sine (toneHz.high, 0.5f, beats (2.1))), 0.25f);

        // One opening at the start and one per period over two beats: a period of 0.25 gives 9.
        // The extra 0.1 beats of input let the opening on beat 2 be seen.
        ASSERT_EQ (std::ssize (edges.rises), 1 + std::lround (2.0 / periodBeats));

        // The first opening is left out because the onset of the tone sets it off. Counting falls
        // skips a last opening that the end of the input cuts short, as with a period of 1.0 and
        // 0.5 beats open.
        for (std::size_t n = 1; n < edges.falls.size(); ++n)
        {
            // The edge may come up to 128 frames after the line, which leaves room for the fade
            // and for the block steps of Edges.
            EXPECT_NEAR (edges.rises[n], beats (static_cast<double> (n) * periodBeats) + 64, 64);
            EXPECT_NEAR (edges.falls[n] - edges.rises[n], beats (openBeats), 64);
        }
    }
}

TEST (TransRoll, AGateThatStartsWhileShutOpensWithoutAClick)
{
    // A loud note, then its sustain, too far below the note to count as a transient of its own.
    constexpr int period = engineRateHz / static_cast<int> (toneHz.low);
    // These points lie whole periods of the tone from the start, so the input itself has no jump
    // where the effect is selected or the swell begins.
    constexpr int selected = beatFrames * 2 / 5, swell = selected + 4 * period, swellFrames = period / 4;
    auto input = sine (toneHz.low, 1.0f, beats (0.7));

    for (int i = 0; i < std::ssize (input); ++i)
        input[i] *=
            i < 6 * period ? 0.5f : 0.2f + 0.3f * std::clamp (static_cast<float> (i - swell) / swellFrames, 0.0f, 1.0f);

    // The gate, new and wide open, shuts after its first opening. The swell is a transient that starts it again.
    IsolateRig rig (IsolateEffect::none);
    rig.turn (Band::low, 0);
    rig.play (between (input, 0, selected));
    rig.set (Word::isolateEffect, IsolateEffect::transRoll);
    const auto output = rig.play (from (input, selected));

    // The last period before the swell must be almost silent, which proves that the gate is shut
    // when the new transient arrives.
    EXPECT_LT (peak (between (output, swell - selected - period, swell - selected)), 0.01f);
    // Almost the full 0.5 has to come through at once, while the step limit below rules out an
    // abrupt opening.
    EXPECT_GT (peak (between (output, swell - selected, swell - selected + period)), 0.45f);
    EXPECT_LT (largestStep (output), 2.0f * largestStep (input));
}

TEST (TransRoll, ThePatternThinsOutToOneHalfBeatInABar)
{
    struct Case
    {
        int knob;
        std::array<double, 8> steps;
    };

    for (const auto& [knob, steps] :
         { Case { 89, { 1, 0.5, 1, 0.5, 1, 0.5, 1, 0.5 } }, Case { 49, { 1, 0, 0.5, 0, 1, 0, 0.5, 0 } },
           Case { 19, { 1, 0, 0, 0, 0.5, 0, 0, 0 } }, Case { 0, { 1, 0, 0, 0, 0, 0, 0, 0 } } })
    {
        WaitingRig rig (knob, { .min = 2 });
        const auto output = rig.play (sine (toneHz.high, 0.5f, beats (5)));

        // Eight half-beat steps make a bar of four beats. Steps 8 and 9 check that the pattern
        // starts again.
        for (int step = 0; step < 10; ++step)
        {
            // The first 200 frames are skipped so that the fade from the step before does not
            // count.
            const auto heard = between (output, beats (0.5 * step) + 200, beats (0.5 * step + 0.5));
            EXPECT_NEAR (peak (heard), 0.5 * steps[step % 8], 0.01) << knob << ", " << step;
        }
    }
}

TEST (TransRoll, TheGateStaysWithTheGridWhenTheBeatIsNoWholeNumberOfMilliseconds)
{
    WaitingRig rig (79, {});
    // The true beat is 40 frames longer than the one that the rig goes by. A gate timed by the
    // latter would be 295 frames early at beat 7.375, far outside the tolerance of 64.
    constexpr double trueBeatFrames = beatFrames + 40.0;

    const auto output = inBlocks (sine (toneHz.high, 0.5f, beats (8)),
                                  [&] (StereoBlock& block)
                                  {
                                      // Processing a block moves the position on by 16 *
                                      // blockFrames / beatFrames. Taking off the difference
                                      // beforehand leaves the advance of the true beat.
                                      rig.sixteenths -= 16.0 * blockFrames * (1.0 / beatFrames - 1.0 / trueBeatFrames);
                                      rig.process (block);
                                  });

    // The eighth fall belongs to the opening on beat 7, and at this knob the gate stays open for
    // 0.375 beats.
    EXPECT_NEAR (Edges (output, 0.25f).falls.at (7), 7.375 * trueBeatFrames + 96.0, 64.0);
}

TEST (TransRoll, ARollRepeatsItsTransientAtTheLengthThatKnobAndOptionChoose)
{
    struct Case
    {
        int lengths, knob, sixteenths;
    };

    for (auto [lengths, knob, sixteenths] :
         { Case { 0, 186, 16 }, Case { 0, 187, 8 }, Case { 0, 237, 4 }, Case { 1, 170, 16 }, Case { 1, 236, 12 },
           Case { 1, 255, 4 }, Case { 2, 170, 4 }, Case { 2, 200, 2 }, Case { 2, 255, 1 } })
    {
        SCOPED_TRACE (testing::Message() << lengths << ", " << knob);
        WaitingRig rig (knob, { .max = lengths });
        const int length = sixteenths * sixteenthFrames;
        const auto output = rig.play (blipAt (0, 3 * length));
        const Edges edges (output, 0.25f);

        // Each repeat waits for a fade-out and is half way into its fade-in.
        ASSERT_EQ (edges.rises.size(), 3u);
        // 160 frames of fade-out and 80 of the fade-in. The threshold of 0.25 is half of the
        // blip's 0.5 and so is crossed half way up.
        EXPECT_NEAR (edges.rises[1], length + 160 + 80, 48);
        EXPECT_NEAR (edges.rises[2] - edges.rises[1], length, blockFrames);
        // The third pass is as loud as the blip, so a roll does not die away as it repeats.
        EXPECT_NEAR (peak (from (output, 2 * length)), 0.5f, 0.05f);
    }
}

TEST (TransRoll, ARollTakesOverFromTheLiveBandWithoutASwell)
{
    // A tone goes on under the hit, so that the live band is still there to be faded out while the roll comes in.
    WaitingRig rig (255, { .max = 2 });
    auto input = sine (18000.0, 0.25f, 4 * sixteenthFrames);
    addBurst (input, 0, toneHz.high, 0.5f, 400);
    const auto output = rig.play (input);

    // The first repeat, once its own fade-in is over.
    const auto repeated = between (output, sixteenthFrames + 320, sixteenthFrames + 560);
    EXPECT_NEAR (amplitudeAt (repeated, toneHz.high), 0.5, 0.02);
    // The tone and the hit reach at most 0.75 together, so the crossfade may add hardly anything
    // to that.
    EXPECT_LT (peak (output), 0.8f);
}

TEST (TransRoll, ARollSwellsUpBesideTheLiveBandBeforeItReplacesIt)
{
    constexpr double liveHz = 18000.0;

    for (auto [knob, roll, live] :
         { std::tuple { 146, 0.0, 1.0 }, { 156, 0.5, 1.0 }, { 161, 0.75, 0.5 }, { 166, 1.0, 0.0 } })
    {
        WaitingRig rig (knob, {});
        // The roll captures this tone. The live one that follows has another frequency in the same
        // band, so the two can be measured apart while both sound.
        rig.play (sine (toneHz.high, 0.5f, beats (1)));
        const auto output = rig.play (sine (liveHz, 0.5f, beats (0.4)));

        EXPECT_NEAR (amplitudeAt (from (output, beats (0.2)), toneHz.high), 0.5 * roll, 0.005) << knob;
        EXPECT_NEAR (amplitudeAt (from (output, beats (0.2)), liveHz), 0.5 * live, 0.005) << knob;
    }
}

TEST (TransRoll, ARollOrAGateBelongsToTheNearerLineOfTheGrid)
{
    for (auto [onsetAt, line] : { std::pair { 640, 0 }, { 896, 1 } })
    {
        WaitingRig rolling (255, {}), gating (79, {});
        const Edges repeats (rolling.play (blipAt (onsetAt, beats (0.5))), 0.25f);
        // At knob 255 the roll is 4 sixteenths long, counted from the line and not from the onset.
        EXPECT_NEAR (repeats.rises.at (1), (line + 4) * sixteenthFrames + 160 + 80, 48);

        auto note = silence (beats (2.2));
        addBurst (note, onsetAt, toneHz.high, 0.5f, beats (2.1));
        EXPECT_NEAR (Edges (gating.play (note), 0.25f).rises.at (2), beats (2) + line * sixteenthFrames + 64, 64);
    }
}

TEST (TransRoll, AKnobTurnedJustAfterAHitStillCatchesIt)
{
    // At 136 the roll is not yet heard, so the hit has to be recorded before the knob asks for it.
    WaitingRig rig (136, {});
    rig.play (blipAt (0, blocks (20)));
    rig.turn (Band::high, 255);

    EXPECT_NEAR (peak (from (rig.play (silence (beats (0.5))), beats (0.2))), 0.5f, 0.05f);
}

TEST (TransRoll, ARollReplacesOnlyItsOwnBandOfTheChosenCrossover)
{
    constexpr double betweenCrossoversHz = 3800.0;

    // The option puts the upper crossover at 2500 or 6000 Hz. With the first, 3800 Hz belongs to
    // the high band and is replaced by the roll. With the second it belongs to the mid band and
    // stays.
    for (auto [midHigh, liveDb] : { std::pair { 1, -16.4 }, { 2, -1.1 } })
    {
        WaitingRig rig (255, {});
        rig.set (Word::isolateFreq2, midHigh);
        rig.settle();
        rig.play (blipAt (0, beats (0.5)));

        // The roll repeats a 15000 Hz blip, so what is measured at 3800 Hz is only the live
        // signal.
        EXPECT_NEAR (rig.responseDb (betweenCrossoversHz), liveDb, 0.2);
    }
}

TEST (TransRoll, WithoutANewTransientTheLastRollDoesNotComeBack)
{
    WaitingRig rig (255, {});
    rig.play (blipAt (0, beats (1)));
    rig.turn (Band::high, 128);
    rig.settle();

    // A beat and more has passed since the blip, so unlike a knob turned just after a hit this one
    // must not bring it back.
    rig.turn (Band::high, 255);
    EXPECT_LT (peak (rig.play (silence (beats (2)))), 1.0e-6f);
}
} // namespace tvl::test
