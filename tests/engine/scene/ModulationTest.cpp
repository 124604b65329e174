/*
 * Runs the modulation source by itself and checks the waves it makes: period, level, slope, depth
 * and the side chain's charge and release. Modulator owns the controls and the state, calls
 * modulationSource once a block and collects its output as a signal. The state outlives each run,
 * so a test can change the controls between two runs and watch the source go on from there.
 */
#include "SceneRig.h"

namespace tvl::test
{
namespace
{
struct Modulator
{
    // The state's knob starts at Sub2's value, so the first block already has the full setting and
    // no glide from zero.
    Modulator (ModulationShape shape, int sub2, SceneEffect effect = SceneEffect::bpfEcho)
        : controls { .effect = effect, .request = effect, .sub2Volume = sub2, .options = { .sub2Shape = shape } },
          state { .knob = sub2 }
    {
    }

    Signal run (int frames)
    {
        // The silence only sets the length; each block of it is overwritten with the source's
        // output.
        return inBlocks (silence (frames),
                         [this] (StereoBlock& block)
                         {
                             SceneFx::modulationSource (state, controls);
                             std::ranges::transform (state.output, block.begin(), Frame::mono);
                         });
    }

    SceneControls controls;
    ModulationState state;
};
} // namespace

TEST (Modulation, Sub2SetsTheRateAndEveryEdgeIsSloped)
{
    struct Case
    {
        ModulationShape shape;
        int sub2;
        double periodFrames, rms, slope;
    };

    // The saw's quick rise comes on top of its period.
    for (auto [shape, sub2, periodFrames, level, slope] :
         { Case { ModulationShape::triangle, 255, 960.0, 0.577, 4.0 / 960.0 },
           Case { ModulationShape::triangle, 129, 5280.0, 0.577, 4.0 / 5280.0 },
           Case { ModulationShape::saw, 255, 960.0 + 128.0, 0.577, 1.0 / 64.0 },
           Case { ModulationShape::square, 255, 961.0, 0.907, 1.0 / 64.0 } })
    {
        SCOPED_TRACE (static_cast<int> (shape));
        const auto wave = Modulator (shape, sub2).run (seconds (1.1));

        EXPECT_NEAR (engineRateHz / pitchHz (wave), periodFrames, 0.005 * periodFrames);
        EXPECT_NEAR (rms (wave), level, 0.005);
        EXPECT_NEAR (largestStep (wave), slope, 1.0e-5);
    }
}

TEST (Modulation, ItsDepthRisesFromNothingOverSub2sFirstFortySteps)
{
    for (auto shape : { ModulationShape::triangle, ModulationShape::saw, ModulationShape::square,
                        ModulationShape::random, ModulationShape::sideChain })
        EXPECT_EQ (peak (Modulator (shape, 3).run (seconds (0.3))), 0.0f);

    // The depth is (Sub2 - 3) / 40: 20 / 40 at 23 and 40 / 40 at 43. The 1,024 frames cover more
    // than one whole period of the square.
    EXPECT_FLOAT_EQ (peak (Modulator (ModulationShape::square, 23).run (1024)), 0.5f);
    EXPECT_FLOAT_EQ (peak (Modulator (ModulationShape::square, 43).run (1024)), 1.0f);
}

TEST (Modulation, TheRandomShapeGlidesToANewValueOnceAPeriod)
{
    const auto wave = Modulator (ModulationShape::random, 255).run (20 * 960);
    // The first period is silent, and the first glide begins with the second.
    EXPECT_EQ (onset (wave, 0.0f), 960);
    // Pins the first value exactly, so the sequence has to start the same way each time. It is
    // only about 0.008, hence the check for larger values below.
    EXPECT_FLOAT_EQ (wave[960 + 128].left, 0xFEDCBA * 0x1p-31f);
    EXPECT_GT (peak (wave), 0.5f);

    for (int start = 960; start < std::ssize (wave); start += 960)
    {
        // The glide is still moving two frames before its end, then the value must rest until the
        // next period.
        EXPECT_NE (wave[start + 126], wave[start + 128]);
        EXPECT_EQ (largestStep (between (wave, start + 128, start + 960)), 0.0f);
    }
}

TEST (Modulation, TheSideChainChargesAboveItsThresholdAndDrainsBelowIt)
{
    struct Case
    {
        SceneEffect effect;
        float threshold;
        double attackFrames, releaseFrames;
    };

    for (auto [effect, threshold, attackFrames, releaseFrames] :
         { Case { SceneEffect::hpfEcho, 0.4136f, 409.0, 2635.0 },
           Case { SceneEffect::crushEcho, 0.5444f, 99.5, 7824.0 } })
    {
        Modulator modulator (ModulationShape::sideChain, 255, effect);
        auto& bass = modulator.controls.sideChain;

        // The crusher receives one minus the envelope; this undoes it, so both rows share the same
        // formulas.
        const auto envelopeAfter = [&, inverted = effect == SceneEffect::crushEcho] (int frames)
        {
            const double output = modulator.run (frames).back().left;
            return inverted ? 1.0 - output : output;
        };

        bass.level = 0.5f;
        modulator.run (blocks (5));
        // One per cent below the threshold, which scales with the bass level of 0.5.
        bass.envelope.fill (0.5f * threshold * 0.99f);
        const double drained = envelopeAfter (9600);
        // The envelope starts full, and the five blocks before count as draining too. For the
        // high-pass that is exp (-9760 / 2635) = 0.025.
        EXPECT_NEAR (drained, std::exp (-(9600 + blocks (5)) / releaseFrames), 1.0e-3);

        bass.envelope.fill (0.5f * threshold * 1.01f);
        // Charging goes on from the drained value: 1 - 0.975 * exp (-128 / 409) = 0.287 for the
        // high-pass.
        EXPECT_NEAR (envelopeAfter (128), 1.0 - (1.0 - drained) * std::exp (-128.0 / attackFrames), 1.0e-3);
    }
}
} // namespace tvl::test
