/*
 * Measures the filters, the resonance, the modulation and the sample-and-hold of the four filter
 * echoes. Most tests build a SceneRig, move the depth knob, play a click, a tone or a constant and
 * compare the gain with a value from the effect's law, or with a second rig that stands still at
 * the depth the modulation should reach. The side-chain test of the low-pass runs on an EngineRig,
 * because the bass must come from the music. The last two tests drive SampleAndHold frame by
 * frame, without a rig.
 */
#include "SceneRig.h"
#include "support/EngineRig.h"

#include <complex>
#include <utility>

namespace tvl::test
{
namespace
{
// The first word hands the resonance to Sub2 and the second picks the type. The tests that call
// this keep Sub2 at 0.
void switchResonanceOff (SceneRig& rig)
{
    rig.set (Word::sceneSub2ModResSelect, true);
    rig.set (Word::sceneSub2ResType, 2);
}

/** Turns the depth knob there from the middle, and gives the filter time to follow. */
void turnTo (SceneRig& rig, int depth)
{
    // These blocks run at the old depth, so the filter has to travel to the new one instead of
    // starting there.
    rig.wait (blocks (2));
    rig.set (Word::sceneVolume, depth);
    rig.wait (blocks (70));
}

// A unit impulse holds all frequencies alike, so gainAt on its response gives the gain of the
// whole path at any frequency.
const Signal click = impulse (0, 1.0f, 4096);

/** The lengths of the runs of equal frames, but for the first and the last. */
std::vector<int> holdsOf (SampleAndHold& crusher, float holdFrames, int frames)
{
    // The last entry counts the run in progress. The loop raises it after the body, so a frame
    // that starts a run is counted in the new entry.
    std::vector<int> holds { 0 };
    Frame last;

    for (int i = 1; i <= frames; ++i, ++holds.back())
        if (const auto out = crusher.next (Frame::mono (static_cast<float> (i)), holdFrames);
            std::exchange (last, out) != out)
            holds.push_back (0);

    // Drops the opening entry, the first run and the unfinished last one. The output must change
    // at least twice, or the two iterators would cross.
    return { holds.begin() + 2, holds.end() - 1 };
}
} // namespace

TEST (HpfLpfEcho, TheCornerFollowsTheKnobInEveryRange)
{
    struct Case
    {
        SceneEffect effect;
        int range, depth;
        double cornerHz;
    };

    for (auto [effect, range, depth, cornerHz] :
         { Case { SceneEffect::hpfEcho, 0, 255, 10000.0 }, Case { SceneEffect::hpfEcho, 0, 66, 212.3 },
           Case { SceneEffect::hpfEcho, 1, 255, 4129.0 }, Case { SceneEffect::hpfEcho, 2, 192, 3986.0 },
           Case { SceneEffect::lpfEcho, 0, 255, 96.0 }, Case { SceneEffect::lpfEcho, 0, 66, 6039.0 },
           Case { SceneEffect::lpfEcho, 1, 255, 583.3 }, Case { SceneEffect::lpfEcho, 2, 192, 70.2 } })
    {
        SceneRig rig (effect, { 128, 0, 0 });
        rig.set (Word::sceneCenter, range);
        switchResonanceOff (rig);
        turnTo (rig, depth);

        const auto response = rig.play (click);
        // One octave into the stop band. A first-order filter would be only about 7 dB down there,
        // so the limit of 12 dB demands a second-order slope.
        const double stopHz = effect == SceneEffect::hpfEcho ? cornerHz / 2.0 : cornerHz * 2.0;
        EXPECT_NEAR (decibels (gainAt (response, cornerHz)), -3.01, 0.05) << cornerHz;
        EXPECT_LT (decibels (gainAt (response, stopHz)), -12.0) << cornerHz;
    }
}

// The high-pass rows fit ((66 - depth) / 63) squared: depth 24 gives (42 / 63)^2 = 4/9 and depth
// 45 gives 1/9. The wide low-pass fades in a straight line over the last quarter, where depth 213
// gives 42 / 63 = 2/3.
TEST (HpfLpfEcho, TheDrySignalGivesWayOverTheFirstQuarterAndTheWideRangeEndsInSilence)
{
    struct Case
    {
        SceneEffect effect;
        int range, depth;
        float level;
    };

    // A constant passes a high-pass only on the dry path, and a low-pass whole.
    for (auto [effect, range, depth, level] :
         { Case { SceneEffect::hpfEcho, 0, 24, 4.0f / 9.0f }, Case { SceneEffect::hpfEcho, 0, 45, 1.0f / 9.0f },
           Case { SceneEffect::hpfEcho, 0, 66, 0.0f }, Case { SceneEffect::crushEcho, 0, 66, 0.25f },
           Case { SceneEffect::lpfEcho, 0, 24, 1.0f }, Case { SceneEffect::lpfEcho, 2, 213, 2.0f / 3.0f },
           Case { SceneEffect::lpfEcho, 2, 255, 0.0f } })
    {
        SceneRig rig (effect, { 128, 0, 0 });
        rig.set (Word::sceneCenter, range);
        turnTo (rig, depth);
        // The last frame is read, after 0.2 s, when the filter has settled on the constant.
        EXPECT_NEAR (rig.play (constant (1.0f, seconds (0.2))).back().left, level, 5.0e-3f) << depth;
    }
}

TEST (HpfLpfEcho, ResonanceLiftsTheCornerByWhatItsFeedbackGives)
{
    struct Case
    {
        SceneEffect effect;
        bool sub2SetsIt;
        int type, sub2;
        double cornerHz, amount;
    };

    for (auto [effect, sub2SetsIt, type, sub2, cornerHz, amount] :
         { Case { SceneEffect::hpfEcho, false, 2, 0, 751.3, 1.2998 },
           Case { SceneEffect::hpfEcho, true, 1, 255, 751.3, 0.7 },
           Case { SceneEffect::lpfEcho, false, 0, 0, 1552.2, 1.4 },
           Case { SceneEffect::lpfEcho, true, 0, 132, 1552.2, 1.225 } })
    {
        SceneRig rig (effect, { 128, 0, sub2 });
        rig.set (Word::sceneSub2ModResSelect, sub2SetsIt);
        rig.set (Word::sceneSub2ResType, type);
        rig.wait (blocks (10));

        // On the corner the two sections together halve the signal and turn it by an eighth, and the loop is a frame
        // long.
        const double turn = (effect == SceneEffect::hpfEcho ? 0.25 : -0.25) - 2.0 * cornerHz / engineRateHz;
        // In the first row the loop gain is 0.5 * 1.2998 = 0.65 and the turn 0.25 - 0.031 = 0.219
        // half-turns, so the divisor is 0.646 and the gain 1.094. Without resonance it would be
        // 0.707.
        const double expected = std::sqrt (0.5) / std::abs (1.0 - std::polar (0.5 * amount, turn * std::numbers::pi));
        EXPECT_NEAR (gainAt (rig.play (click), cornerHz), expected, 2.0e-3) << amount;
    }
}

TEST (BpfEcho, TheBandFollowsTheKnobInEveryRange)
{
    struct Case
    {
        int range, depth;
        double lowerHz, upperHz, toleranceDecibels;
    };

    // At the top of the knob the band keeps a little resonance of its own.
    for (auto [range, depth, lowerHz, upperHz, tolerance] :
         { Case { 0, 128, 552.6, 552.6 * 3.55, 0.05 }, Case { 1, 128, 921.0, 921.0 * 5.0 / 3.0, 0.05 },
           Case { 2, 128, 315.5, 315.5 * 5.0, 0.05 }, Case { 0, 255, 4000.0, 20000.0, 0.7 },
           Case { 1, 255, 11250.0, 23991.0, 0.7 } })
    {
        // Starts at 140, not 128, so that the rows that end at 128 also make the filter move.
        SceneRig rig (SceneEffect::bpfEcho, { 140, 0, 0 });
        rig.set (Word::sceneCenter, range);
        switchResonanceOff (rig);
        turnTo (rig, depth);

        const auto response = rig.playWet (impulse (0, 1.0f, 8192));

        // Both edges are checked, which fixes the width of the band as well as its place.
        for (double edgeHz : { lowerHz, upperHz })
            EXPECT_NEAR (decibels (gainAt (response, edgeHz)), -3.01, tolerance) << edgeHz;
    }
}

TEST (BpfEcho, TheSquareWaveThrowsTheBandFiftyStepsEitherWay)
{
    // With Sub2 at 45 a cycle takes 8,160 frames; a tone in the middle of the raised band is loud in its first half.
    SceneRig rig (SceneEffect::bpfEcho, { 128, 0, 45 });
    rig.set (Word::sceneSub2ModType, ModulationShape::square);
    const auto output = rig.playWet (sine (2270.0, 0.1f, 8160));

    // The half cycle is 4,080 frames, so each window lies inside one half and clear of the edges.
    // The depths are 128 + 50 and 128 - 50.
    for (auto [start, depth] : { std::pair { 2000, 178 }, std::pair { 6000, 78 } })
    {
        SceneRig still (SceneEffect::bpfEcho, { depth, 0, 0 });
        still.wait (blocks (10));
        // The reference is a rig without modulation at the shifted depth. Its gain is scaled by
        // the tone's amplitude of 0.1.
        EXPECT_NEAR (amplitudeAt (between (output, start, start + 2000), 2270.0),
                     0.1 * gainAt (still.playWet (click), 2270.0), 1.0e-4);
    }
}

TEST (LpfEcho, TheSideChainClosesTheFilterWhileTheBassPlays)
{
    EngineRig rig;
    rig.set (Word::sceneEffect, SceneEffect::lpfEcho);
    rig.set (Word::sceneVolume, 100);
    rig.set (Word::sub1Volume, 0);
    rig.set (Word::sub2Volume, 255);
    rig.set (Word::sceneSub2ModType, ModulationShape::sideChain);

    // The treble expected from an unmodulated filter at a given depth, for the tone of amplitude
    // 0.05 used below.
    const auto trebleAt = [] (int depth)
    {
        SceneRig still (SceneEffect::lpfEcho, { depth, 0, 0 });
        still.wait (blocks (10));
        return decibels (0.05 * gainAt (still.play (click), 8000.0));
    };

    auto music = sine (8000.0, 0.05f, seconds (0.3));
    // Without bass the filter stays where the knob put it, at 100.
    EXPECT_NEAR (decibels (amplitudeAt (from (rig.play (music), seconds (0.25)), 8000.0)), trebleAt (100), 0.1);

    // Adds the bass to the same treble. The side chain should then act like 40 more steps of the
    // knob, from 100 to 140.
    std::ranges::transform (music, sine (60.0, 0.5f, seconds (0.3)), music.begin(), std::plus {});
    EXPECT_NEAR (decibels (amplitudeAt (from (rig.play (music), seconds (0.25)), 8000.0)), trebleAt (140), 0.5);
}

TEST (CrushEcho, AToneGetsItsImagesAroundTheRateOfTheHold)
{
    struct Case
    {
        int option, depth;
        double rateHz;
    };

    for (auto [option, depth, rateHz] :
         { Case { 0, 255, 2000.0 }, Case { 1, 255, 4000.0 }, Case { 2, 255, 1000.0 }, Case { 0, 170, 3000.0 } })
    {
        SceneRig rig (SceneEffect::crushEcho, { depth, 0, 0 });
        rig.set (Word::sceneCenter, option);
        const auto output = rig.play (sine (200.0, 0.5f, seconds (0.2)));
        // Holding a tone mirrors it around multiples of the hold rate, so 200 Hz held at 2,000 Hz
        // also sounds at 2,200 Hz.
        const auto image = [&] (double hz) { return amplitudeAt (from (output, seconds (0.1)), hz + 200.0); };

        EXPECT_GT (image (rateHz), 1.0e-3) << rateHz;
        // A hold twice as long would put an image here too, so silence rules it out.
        EXPECT_LT (image (rateHz / 2.0), 1.0e-5) << rateHz;
    }
}

TEST (CrushEcho, TheSquareWaveSwingsTheHoldTenFramesEitherWay)
{
    // With Sub2 at 45 a cycle takes 8,160 frames.
    SceneRig rig (SceneEffect::crushEcho, { 255, 0, 45 });
    rig.set (Word::sceneSub2ModType, ModulationShape::square);
    const auto output = rig.play (sine (200.0, 0.5f, 8160));

    // At this depth the hold rests at 24 frames, so the square wave gives 34 and then 14. The
    // images lie near 1,612 and 3,629 Hz, and each window stays within its half cycle.
    for (auto [start, holdFrames] : { std::pair { 1000, 34.0 }, std::pair { 5000, 14.0 } })
        EXPECT_GT (amplitudeAt (between (output, start, start + 3000), engineRateHz / holdFrames + 200.0), 5.0e-3);
}

// The side chain is inverted for this effect and starts out charged. With no bass it drains, so
// the early window still carries the crushed tone, while the late one must be below a hundredth of
// the input's 0.5.
TEST (CrushEcho, TheSideChainLetsGoOfMusicWithoutBass)
{
    SceneRig rig (SceneEffect::crushEcho, { 255, 0, 255 });
    rig.set (Word::sceneSub2ModType, ModulationShape::sideChain);
    const auto output = rig.play (sine (200.0, 0.5f, seconds (0.8)));

    EXPECT_GT (peak (between (output, seconds (0.01), seconds (0.05))), 0.05f);
    EXPECT_LT (peak (from (output, seconds (0.7))), 0.005f);
}

TEST (CrushEcho, ALeapOfTheKnobDoesNotBoom)
{
    SceneRig rig (SceneEffect::crushEcho, { 255, 0, 0 });

    for (unsigned seed = 1; seed <= 8; ++seed)
    {
        // Returns to the top before each leap, so every seed makes the same move with different
        // noise.
        rig.set (Word::sceneVolume, 255);
        rig.play (noise (0.5f, seconds (0.1), seed));
        rig.set (Word::sceneVolume, 50);
        // Three times the amplitude of the noise: room for some overshoot, but not for a boom.
        EXPECT_LT (peak (rig.play (noise (0.5f, seconds (0.1), seed))), 1.5f);
    }
}

TEST (CrushEcho, FractionsOfAFrameAddUpToLongerHolds)
{
    SampleAndHold crusher;
    // Four holds of 2.25 frames make 9, so three of 2 are followed by one of 3.
    EXPECT_THAT (holdsOf (crusher, 2.25f, 24), testing::ElementsAre (2, 2, 3, 2, 2, 2, 3, 2, 2));
}

TEST (CrushEcho, StillCrushesAfterTheKnobHasRestedNearItsBottom)
{
    SampleAndHold crusher;
    // A hold cannot be shorter than a frame. If the 0.7 frames missing each time were carried
    // over, 10,000 frames would pile up a debt of 7,000, and the crusher below would pass its
    // input unchanged until that was paid.
    EXPECT_THAT (holdsOf (crusher, 0.3f, 10000), testing::Each (1));
    EXPECT_THAT (holdsOf (crusher, 1.5f, 20), testing::Contains (2));
}
} // namespace tvl::test
