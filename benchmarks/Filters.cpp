// What the engine's filters cost. Band splits run on every block, even when no effect is switched on, so sections like
// these decide what the plug-in costs at rest. Each line gives the time for one 48 kHz frame through 28 stereo biquads.
//
// The sections are arranged as the crossovers arrange them: a block feeds two chains of two sections each, a low-pass
// chain and a high-pass chain that do not depend on each other. Seven such splits make 28 sections.

#include "dsp/FilterDesign.h"

#include <benchmark/benchmark.h>

#include <random>

namespace tvl::bench
{
namespace
{
constexpr int numSplits = 7;

struct Split
{
    BiquadCoefficients below, above;
};

/** Two equal sections in series for each side of the split, as in a Linkwitz-Riley crossover. */
struct SplitState
{
    CascadeState below {}, above {};
};

struct Splits
{
    Splits()
    {
        using namespace FilterDesign;

        for (int n = 0; n < numSplits; ++n)
        {
            const auto corner = prewarped (60.0 * std::pow (2.0, n * 1.2));
            splits[n] = { lowPass (corner), highPass (corner) };
        }
    }

    std::array<Split, numSplits> splits;
    std::array<SplitState, numSplits> states;
    std::array<StereoBlock, 2 * numSplits> outputs;
};

/** The recursion as one writes it first: each section in turn, each channel in turn, one sample at a time. */
void plainSection (const BiquadCoefficients& c, BiquadState& state, const StereoBlock& in, StereoBlock& out)
{
    const double b0 = c.b0, b1 = c.b1, b2 = c.b2, a1 = c.a1, a2 = c.a2;

    for (auto side : { &Frame::left, &Frame::right })
    {
        double s1 = state.s1.*side, s2 = state.s2.*side;

        for (int i = 0; i < blockFrames; ++i)
        {
            const double x = in[i].*side;
            const double y = b0 * x + s1;
            s1 = b1 * x - a1 * y + s2;
            s2 = b2 * x - a2 * y;
            out[i].*side = static_cast<float> (y);
        }

        state.s1.*side = static_cast<float> (s1);
        state.s2.*side = static_cast<float> (s2);
    }
}

void plain (Splits& filters, const StereoBlock& in)
{
    for (int n = 0; n < numSplits; ++n)
    {
        const auto& split = filters.splits[n];
        auto& state = filters.states[n];
        auto &below = filters.outputs[2 * n], &above = filters.outputs[2 * n + 1];

        plainSection (split.below, state.below[0], in, below);
        plainSection (split.below, state.below[1], below, below);
        plainSection (split.above, state.above[0], in, above);
        plainSection (split.above, state.above[1], above, above);
    }
}

/** Both channels in one vector register, but one section after the other. */
void inTurn (Splits& filters, const StereoBlock& in)
{
    for (int n = 0; n < numSplits; ++n)
    {
        const auto& split = filters.splits[n];
        auto& state = filters.states[n];
        auto &below = filters.outputs[2 * n], &above = filters.outputs[2 * n + 1];

        DspFilters::biquadStereo (in, below, split.below, state.below[0]);
        DspFilters::biquadStereo (below, below, split.below, state.below[1]);
        DspFilters::biquadStereo (in, above, split.above, state.above[0]);
        DspFilters::biquadStereo (above, above, split.above, state.above[1]);
    }
}

/** Both channels in one register, and the four sections of a split in one loop, where each section fills the time
    that the others spend waiting for their own last result.
*/
void together (Splits& filters, const StereoBlock& in)
{
    using DspFilters::RunningBiquad;

    for (int n = 0; n < numSplits; ++n)
    {
        const auto& split = filters.splits[n];
        auto& state = filters.states[n];
        auto &below = filters.outputs[2 * n], &above = filters.outputs[2 * n + 1];

        RunningBiquad firstBelow (split.below, state.below[0]), secondBelow (split.below, state.below[1]);
        RunningBiquad firstAbove (split.above, state.above[0]), secondAbove (split.above, state.above[1]);

        for (int i = 0; i < blockFrames; ++i)
        {
            below[i] = secondBelow (firstBelow (in[i]));
            above[i] = secondAbove (firstAbove (in[i]));
        }

        state.below = { firstBelow.state(), secondBelow.state() };
        state.above = { firstAbove.state(), secondAbove.state() };
    }
}

/** Loud enough that no section takes its silent path. */
std::array<StereoBlock, 64> someNoise()
{
    std::mt19937 random (1);
    std::uniform_real_distribution<float> sample (-0.5f, 0.5f);
    std::array<StereoBlock, 64> blocks;

    for (auto& block : blocks)
        for (auto& frame : block)
            frame = { sample (random), sample (random) };

    return blocks;
}

template <auto run>
void filterBlocks (benchmark::State& state)
{
    const auto inputs = someNoise();
    Splits filters;
    std::size_t next = 0;

    for (auto _ : state)
    {
        run (filters, inputs[next++ % inputs.size()]);
        benchmark::DoNotOptimize (filters.outputs);
        benchmark::ClobberMemory();
    }

    state.counters["per frame"] = benchmark::Counter (static_cast<double> (state.iterations() * blockFrames),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK (filterBlocks<plain>)->Name ("28 biquads/plain");
BENCHMARK (filterBlocks<inTurn>)->Name ("28 biquads/stereo vector, in turn");
BENCHMARK (filterBlocks<together>)->Name ("28 biquads/stereo vector, together");
} // namespace
} // namespace tvl::bench
