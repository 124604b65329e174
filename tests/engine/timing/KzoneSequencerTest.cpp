/*
 * Plays hits, held pads and rolls into the step sequencer and checks on which beats they come back
 * in later bars. The recorder moves the clock by 1/256 beat, hands it to the sequencer with the
 * flags of that block, logs the triggers, and then closes the block on both. Tests record a
 * gesture, run on to a later beat and compare the logged positions. Bars are four beats long, so
 * what was recorded at 1.0 returns at 5.0.
 */
#include "timing/KzoneSequencer.h"

#include <gmock/gmock.h>

namespace tvl::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

constexpr StepWord kick = StepBits::track (1);
constexpr StepWord snare = StepBits::track (2);

/** A recorder whose strip repeats at 1/8, 1/4, 1/2, 1 and 2 beats, and which notes every trigger. */
struct Recorder
{
    static constexpr double step = 1.0 / 256;

    explicit Recorder (StepWord selection = kick)
    {
        settings.padDivisions = { Division::eighth, Division::quarter, Division::half, Division::beat,
                                  Division::twoBeats };
        settings.trackSelection = selection;
        sequencer.stop();
    }

    StepWord block (StepWord flags)
    {
        clock.advance (step);
        // The clock has to advance first, since the sequencer looks at the lines that this block
        // crossed.
        const auto triggers = sequencer.process (flags, settings, clock, roll);
        log.emplace_back (clock.getPosition(), triggers);
        sequencer.endBlock();
        clock.endBlock();
        return triggers;
    }

    void runUntil (double beat, StepWord held = 0)
    {
        // Stops one block short of the beat, so the next block is the first to reach it. Thus a
        // list that ends at 2.0 leaves out a trigger on 2.0 itself.
        while (clock.getPosition() + step < beat)
            block (held);
    }

    StepWord hit (double beat, StepWord flags)
    {
        runUntil (beat);
        return block (flags);
    }

    void holdPad (int pad, double start, double end)
    {
        // The touched flag is set in the first block only. The later blocks carry just the pad, as
        // a finger that stays down.
        hit (start, StepBits::pad (pad) | StepBits::touched);
        runUntil (end, StepBits::pad (pad));
    }

    std::vector<double> beatsOf (StepWord track, double end)
    {
        runUntil (end);
        std::vector<double> beats;

        // Taking the log empties it, so each call lists only what was triggered since the previous
        // one. Two tracks in the same block give one entry.
        for (auto [beat, triggers] : std::exchange (log, {}))
            if ((triggers & track) != 0)
                beats.push_back (beat);

        return beats;
    }

    BeatClock clock;
    KzoneSequencer sequencer;
    KzoneSequencer::Settings settings;
    RollStatus roll = RollStatus::idle;
    std::vector<std::pair<double, StepWord>> log;
};
} // namespace

TEST (KzoneSequencer, HitsComeBackOnTheNearestLineOfEveryLaterBarButNotInTheirOwn)
{
    // With quantize on, the hits go to the nearest quarter beat, 1.07 to 1.0 and 2.425 to 2.5;
    // otherwise to the nearest sixteenth of a beat, 1.0625 and 2.4375. The kick and the snare
    // around 2.43 share a line and are listed once.
    for (auto [quantize, first, second] : { std::tuple { true, 5.0, 6.5 }, std::tuple { false, 5.0625, 6.4375 } })
    {
        Recorder recorder;
        recorder.settings.quantize = quantize;
        recorder.hit (1.07, kick);
        recorder.hit (2.425, kick);
        recorder.hit (2.43, snare);

        EXPECT_THAT (recorder.beatsOf (kick | snare, 12.0), ElementsAre (first, second, first + 4.0, second + 4.0));
    }
}

TEST (KzoneSequencer, AHeldPadRepeatsTheSelectedTrackAndDoesSoAgainInTheNextBar)
{
    Recorder recorder;
    recorder.holdPad (2, 0.9, 2.3);

    EXPECT_THAT (recorder.beatsOf (kick, 8.0), ElementsAre (1.0, 1.5, 2.0, 5.0, 5.5, 6.0));
}

TEST (KzoneSequencer, ALaterTouchRepeatsTheLastHitFromTheNextLine)
{
    Recorder recorder;
    recorder.hit (1.0, snare);
    recorder.holdPad (1, 2.2, 2.8);

    // The snare repeats although the kick is selected, as the last hit takes precedence. The 5.0
    // is the hit itself coming back, and the rest are the repeats a bar later.
    EXPECT_THAT (recorder.beatsOf (snare, 8.0), ElementsAre (2.25, 2.5, 2.75, 5.0, 6.25, 6.5, 6.75));
}

TEST (KzoneSequencer, TheMasksSilenceTheRepeatsButNotTheHits)
{
    for (auto mask : { &KzoneSequencer::Settings::trackEnables, &KzoneSequencer::Settings::outputMask })
    {
        Recorder recorder;
        recorder.holdPad (2, 0.9, 2.3);
        // Drops what was triggered during the recording, so that the list below holds only the
        // masked bar.
        recorder.beatsOf (kick, 4.0);
        recorder.settings.*mask =
            static_cast<StepWord> (mask == &KzoneSequencer::Settings::outputMask ? ~kick : ~StepBits::strip);

        // Of the recorded 5.0, 5.5 and 6.0 only the first was a hit, so it alone survives.
        EXPECT_THAT (recorder.beatsOf (kick, 8.0), ElementsAre (5.0));
    }
}

TEST (KzoneSequencer, ALiveHitJoinsTheRepeatsOnEveryPadButTheFirst)
{
    for (int pad : { 0, 1 })
    {
        Recorder recorder;
        recorder.holdPad (pad, 0.9, 2.3);
        recorder.hit (5.51, snare);

        // On pad 1 the recorded quarters still to come after 5.51 are 5.75, 6.0 and 6.25, and the
        // snare sounds on all three.
        EXPECT_EQ (recorder.beatsOf (snare, 8.0).size(), pad == 0 ? 0u : 3u);
    }
}

TEST (KzoneSequencer, AHitWithAnotherPadHeldReplacesTheRecordedPad)
{
    Recorder recorder;
    recorder.holdPad (2, 0.9, 2.3);

    EXPECT_EQ (StepBits::padOf (recorder.hit (5.51, snare | StepBits::pad (3))), 3);
}

TEST (KzoneSequencer, AnIdleRollThatIsHitLateStartsAtOnceAndOneThatIsHitEarlyWaits)
{
    Recorder late;
    EXPECT_EQ (late.hit (1.0625, StepBits::roll), StepBits::roll | StepBits::lateStart);
    // The roll counts from the line at 1.0, and the remainder says how far past that line it was
    // hit.
    EXPECT_EQ (late.clock.remainder, 0.0625);

    Recorder early;
    early.hit (0.95, StepBits::roll);
    EXPECT_THAT (early.beatsOf (StepBits::roll, 2.0), ElementsAre (1.0));
}

TEST (KzoneSequencer, AFirstHitJustBeforeItsLineIsHeardOnceThoughItsBlockCrossedALineOfATappedGrid)
{
    Recorder recorder;
    recorder.runUntil (0.2);
    recorder.clock.resetPhaseOrigin (recorder.roll, false, RollMode::plain);

    // Far enough past the song's quarter beat to wait for the next one.
    const double tapped = recorder.clock.getPosition();
    // The tap falls on 51/256, so this hit is at 243/256, on a quarter of the tapped grid but
    // close before the song's line at 1.0. It must be stored on that line alone, and return only
    // at 5.0.
    recorder.hit (tapped + 0.75, kick);

    EXPECT_THAT (recorder.beatsOf (kick, 6.0), ElementsAre (5.0));
}

TEST (KzoneSequencer, ErasingTheLastTrackMakesTheNextHitANewDownbeat)
{
    Recorder recorder;
    recorder.hit (1.0, kick);
    recorder.hit (2.0, snare);
    recorder.beatsOf (kick, 3.0);

    recorder.sequencer.clearPads (kick);
    // With the kick gone the snare from 2.0 still returns at 6.0, so erasing one track keeps the
    // downbeat and the other track's place.
    EXPECT_THAT (recorder.beatsOf (kick | snare, 7.0), ElementsAre (6.0));

    recorder.sequencer.clearPads (snare);
    EXPECT_THAT (recorder.beatsOf (kick | snare, 11.0), IsEmpty());

    recorder.hit (11.5, kick);
    // 11.5 is no bar line of the song, so a phase of 0 shows that the hit itself became the
    // downbeat.
    EXPECT_EQ (recorder.clock.phase (Division::bar), 0.0);
}
} // namespace tvl::test
