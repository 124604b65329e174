/*
 * Measures the spiral effects from outside, by the pitch, period and level of what they add to the
 * dry signal, and some of their parts on their own. The rig tests fill the loop with a tone or
 * noise and analyse the wet signal. The others drive the delay head, the pitch shifter or the clip
 * level block by block, with the state held in the test. Clicks are found by removing the low tone
 * with a steep high-pass and looking at what remains. Many measurements skip the start, where the
 * effect is still filling.
 */
#include "SceneRig.h"

#include <utility>

namespace tvl::test
{
namespace
{
constexpr int gentleLoop = 1;
constexpr int inSemitones = 1;

/** The strongest frequency within a tenth of the expected one, and how strong it is. */
std::pair<double, double> strongestNear (Excerpt signal, double frequencyHz)
{
    std::pair strongest { 0.0, 0.0 };

    // The search runs from 0.9 to 1.095 of the expected frequency in steps of 0.005, so a pitch is
    // known only to about half a percent. A silent signal gives 0 for both values.
    for (int step = 0; step < 40; ++step)
    {
        const double hz = (0.9 + 0.005 * step) * frequencyHz;

        if (const double amplitude = amplitudeAt (signal, hz); amplitude > strongest.second)
            strongest = { hz, amplitude };
    }

    return strongest;
}

/** The lag, within 2 ms of the expected one, at which a signal is most like itself. */
int periodNear (Excerpt signal, int frames)
{
    const auto likeness = [signal] (int lag)
    {
        double sum = 0.0;

        // The sum needs 2000 frames plus the longest lag. For the longest loop tested, 171 ms or
        // 8208 frames, that is 10304 frames, which fits into the 12000 that the test records.
        for (int i = 1000; i < 2000; ++i)
            sum += signal[i].left * signal[i + lag].left;

        return sum;
    };

    std::vector<double> likenesses;

    for (int offset = -96; offset <= 96; ++offset)
        likenesses.push_back (likeness (frames + offset));

    // Index 0 is the lag 96 frames below the expected one, so index 96 gives the expected lag
    // itself.
    return frames - 96 + static_cast<int> (std::ranges::max_element (likenesses) - likenesses.begin());
}
} // namespace

TEST (Spiral, Sub2ShiftsThePitchInBothModes)
{
    struct Case
    {
        SceneEffect effect;
        int mode, sub2;
        double ratio;
    };

    // In semitones the ratios are powers of the twelfth root of 2: a knob at 3 shifts by nothing,
    // 4 by one semitone (1.0595), 150 by seven (1.4983) and 235 by an octave. Downwards 151 gives
    // eight semitones (0.63) and 255 an octave. In the other mode the knob moves the ratio without
    // steps, as 102 gives 1 - 102 / 255 = 0.6 downwards.
    for (auto [effect, mode, sub2, ratio] :
         { Case { SceneEffect::spiralUp, 0, 0, 1.0 }, Case { SceneEffect::spiralUp, 0, 65, 1.5 },
           Case { SceneEffect::spiralUp, 0, 255, 4.0 }, Case { SceneEffect::spiralDown, 0, 102, 0.6 },
           Case { SceneEffect::spiralUp, inSemitones, 3, 1.0 }, Case { SceneEffect::spiralUp, inSemitones, 4, 1.0595 },
           Case { SceneEffect::spiralUp, inSemitones, 150, 1.4983 },
           Case { SceneEffect::spiralUp, inSemitones, 235, 2.0 },
           Case { SceneEffect::spiralDown, inSemitones, 151, 0.63 },
           Case { SceneEffect::spiralDown, inSemitones, 255, 0.5 } })
    {
        // The splices pull a tone by up to half their own rate, which is little for one as high as this.
        constexpr double toneHz = 4000.0;

        SceneRig rig (effect, { 100, 0, sub2 });
        rig.set (Word::sceneSub2Type, mode);
        // The dry tone is subtracted, as it would otherwise be found in place of a wet tone close
        // to it.
        const auto output = rig.playWet (sine (toneHz, 0.3f, seconds (0.2)));

        const auto [hz, amplitude] = strongestNear (from (output, seconds (0.15)), toneHz * ratio);
        EXPECT_NEAR (hz / toneHz, ratio, 0.015 * ratio) << sub2;
        // The search returns some frequency even from a faint residue, so the amplitude must show
        // that a real tone was there.
        EXPECT_GT (amplitude, 0.01) << sub2;
    }
}

TEST (Spiral, TheLoopsLengthFollowsTheKnobInEveryType)
{
    struct Case
    {
        SceneEffect effect;
        int type, depth, ms;
    };

    for (auto [effect, type, depth, ms] :
         { Case { SceneEffect::spiralUp, 0, 129, 52 }, Case { SceneEffect::spiralUp, 0, 255, 5 },
           Case { SceneEffect::spiralUp, 1, 255, 62 }, Case { SceneEffect::spiralUp, 2, 192, 132 },
           Case { SceneEffect::spiralDown, 0, 66, 132 }, Case { SceneEffect::spiralDown, 1, 66, 171 },
           Case { SceneEffect::spiralDown, 2, 129, 55 } })
    {
        SceneRig rig (effect, { depth, 0, 0 });
        rig.set (Word::sceneCenter, type);
        // Noise resembles itself only when the loop comes round, whereas a tone would also match
        // at its own period. The loop then repeats over silence, so its length is the lag of the
        // best match. At 52 ms that is 2496 frames, searched from 2400 to 2592.
        rig.play (noise (0.3f, seconds (0.3)));

        EXPECT_NEAR (periodNear (rig.wait (seconds (0.25)), ms * framesPerMs), ms * framesPerMs, 3)
            << static_cast<int> (effect) << ", type " << type;
    }
}

TEST (Spiral, TheHeadGlidesToANewDelayAndBendsThePitchOnItsWay)
{
    struct Case
    {
        bool isUp;
        int from, to;
        double firstRatio;
    };

    DelayLine line;
    const auto tone = sine (1000.0, 1.0f, seconds (3.0));

    // More than a beat from its target, the head moves at its top speed.
    for (auto [isUp, start, target, firstRatio] : { Case { true, 9600, 480, 1.712 }, Case { true, 480, 4800, 0.89 },
                                                    Case { false, 480, 4800, 0.82 }, Case { false, 4800, 480, 1.18 } })
    {
        // These 9600 frames of history cover the longest starting delay, so the head reads the
        // tone from its first frame, even though the line is shared by the cases. The input below
        // carries on at the same phase.
        inBlocks (between (tone, 0, seconds (0.2)), [&] (StereoBlock& block) { line.push (block); });
        SpiralDelay delay { static_cast<double> (start) };

        const auto output = inBlocks (from (tone, seconds (0.2)),
                                      [&, up = isUp, frames = target] (StereoBlock& block)
                                      {
                                          SceneFx::steerDelay (delay, { .isUp = up }, frames, 2880);
                                          const auto read = SceneFx::readGliding (delay, line);
                                          line.push (block);
                                          block = read;
                                      });

        // A delay that shrinks by 0.712 frames per frame raises the pitch to 1.712 times. By frame
        // 2500 the first case has come down from 9600 to about 7820, still more than the beat of
        // 2880 from its target, so the speed is constant throughout the window.
        EXPECT_NEAR (pitchHz (between (output, 500, 2500)), 1000.0 * firstRatio, 2.0);
        EXPECT_NEAR (pitchHz (from (output, seconds (2.5))), 1000.0, 0.01);
        // The comparison is exact: the head must land on its target and not merely approach it.
        EXPECT_EQ (delay.frames, target);
    }
}

TEST (Spiral, TheHeadLandsWithoutATick)
{
    DelayLine line;
    SpiralDelay delay { 528.0 };

    const auto output = inBlocks (sine (733.0, 1.0f, seconds (0.2)),
                                  [&] (StereoBlock& block)
                                  {
                                      SceneFx::steerDelay (delay, {}, 480, SceneRig::beat);
                                      const auto read = SceneFx::readGliding (delay, line);
                                      // The exchange hands the input to the line and leaves the
                                      // delayed block as the output. The read comes first, so the
                                      // head works on the line as it was before this block.
                                      line.push (std::exchange (block, read));
                                  });

    EXPECT_EQ (delay.frames, 480.0);
    // The first 1000 frames are left out because the line starts empty, and the tone coming out of
    // that silence is itself a click.
    EXPECT_LT (peak (from (trebleOf (output), 1000)), 1.0e-3f);
}

TEST (Spiral, TurningTheKnobDuringTheFirstRepeatsDoesNotClick)
{
    for (auto effect : { SceneEffect::spiralUp, SceneEffect::spiralDown })
    {
        // The loop clips at the level of the input, so an offset gives the tone room to pass unclipped.
        auto input = sine (733.0, 0.1f, seconds (0.7));
        std::ranges::transform (input, constant (1.0f, seconds (0.7)), input.begin(), std::plus {});

        SceneRig rig (SceneEffect::none, { 10, 0, 0 });
        rig.set (Word::sceneCenter, gentleLoop);
        rig.set (Word::beatMs, effect == SceneEffect::spiralUp ? 400 : 1500);
        // The loop's first repeats come from what was played before the selection, so this half
        // second fills them with the tone. Later slices continue it without a gap, as a jump in
        // the input would count as a click.
        rig.play (between (input, 0, seconds (0.5)));
        rig.select (effect);

        auto output = rig.playWet (between (input, seconds (0.5), seconds (0.6)));
        rig.set (Word::sceneVolume, 11);
        std::ranges::copy (rig.playWet (between (input, seconds (0.6), seconds (0.66))), std::back_inserter (output));

        // The window opens 10 ms before the knob moves from 10 to 11, so it holds the turn and
        // leaves out the start of the effect.
        EXPECT_LT (peak (from (trebleOf (output), seconds (0.09))), 2.0e-4f) << static_cast<int> (effect);
    }
}

TEST (Spiral, Sub2ComesBackToZeroWithoutATick)
{
    SpiralPitchState pitch;
    SceneFx::startPitch (pitch, {});
    int block = 0;

    // Three blocks of the slightest shift leave the head between two frames.
    const auto output =
        inBlocks (sine (733.0, 1.0f, blocks (170)), [&] (StereoBlock& frames)
                  { frames = SceneFx::shiftPitch (pitch, {}, ++block > 150 && block <= 153 ? 1 : 0, frames); });

    EXPECT_LT (peak (from (trebleOf (output), blocks (140))), 1.0e-3f);
}

TEST (Spiral, Sub1SendsItsRepeatsIntoTheEchoCore)
{
    const auto repeatsWith = [] (int sub1)
    {
        SceneRig rig (SceneEffect::spiralUp, { 100, sub1, 0 });
        // The value 2 is a quarter beat, so the last tap moves there from its usual full beat.
        rig.set (Word::sceneSub1Time, 3, 2);
        return rig.playWet (noise (0.3f, seconds (0.25)));
    };

    const auto plain = repeatsWith (0), echoed = repeatsWith (255);

    // The last tap takes 0.7 of them, and comes back a quarter of a beat later and 3 dB down.
    for (int i : { 11300, 11600, 11900 })
        EXPECT_NEAR (echoed[i].left - plain[i].left, 0.7f * 0.70795f * plain[i - SceneRig::beat / 4].left, 1.0e-5f);
}

TEST (Spiral, ItsFirstRepeatsAreTheMusicFromBeforeItWasSelected)
{
    SceneRig rig (SceneEffect::none, { 66, 0, 0 });
    rig.play (sine (2000.0, 0.3f, seconds (0.2)));
    rig.select (SceneEffect::spiralUp);

    const auto output = rig.playWet (sine (730.0, 0.3f, seconds (0.07)));
    // Only 730 Hz is played after the selection, so 2000 Hz can only be music that the scene kept
    // while no effect was on.
    EXPECT_GT (amplitudeAt (from (output, seconds (0.03)), 2000.0), 0.01);
}

TEST (Spiral, SwellsToTheLevelOfTheMusicAndDiesAwayOnceSwitchedOff)
{
    const auto levelsFor = [] (float music, int type)
    {
        SceneRig rig (SceneEffect::spiralUp, { 230, 0, 0 });
        rig.set (Word::sceneCenter, type);
        rig.set (Word::beatMs, 100);
        rig.play (noise (music, seconds (0.3)));

        // The level is taken in the last tenth of a second of silence, so it is what the loop
        // sustains by itself.
        const double held = rms (from (rig.wait (seconds (1.0)), seconds (0.9)));
        rig.select (SceneEffect::none);
        return std::pair { held, rms (from (rig.wait (seconds (1.0)), seconds (0.9))) };
    };

    const auto [loud, loudTail] = levelsFor (0.5f, 0);
    EXPECT_GT (loud, 0.1);
    EXPECT_LT (loudTail, 0.7 * loud);
    // Music ten times softer must settle ten times lower, so the loop's ceiling follows the input
    // and is not a fixed level.
    EXPECT_NEAR (levelsFor (0.05f, 0).first, 0.1 * loud, 0.01 * loud);
    EXPECT_LT (levelsFor (0.5f, gentleLoop).first, 0.2 * loud);
}

TEST (Spiral, TheClipLevelSinksInSilenceAndResumesFromWhatWasLatelyHeard)
{
    SpiralClipLevel level;
    inBlocks (constant (0.8f, seconds (2.0)), [&] (StereoBlock& block) { level.hearInput (block, 500); });
    EXPECT_NEAR (level.value(), 0.8f, 1.0e-3f);

    const auto hear = [&] (StereoBlock& block) { level.hearOutput (block); };
    inBlocks (silence (seconds (0.35)), hear);
    // After 0.35 s of silence the level is down 3 dB, from 0.8 to about 0.57.
    EXPECT_NEAR (decibels (level.value() / 0.8), -3.0, 0.01);

    inBlocks (constant (0.2f, seconds (0.35)), hear);
    level.resumeFromOutput();
    // The level taken up is 0.15, below the 0.2 just heard and far below where the silence had
    // left it, so it follows the recent output and not the old input.
    EXPECT_NEAR (level.value(), 0.15f, 1.0e-3f);
}
} // namespace tvl::test
