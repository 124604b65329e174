#pragma once

#include "dsp/Block.h"

namespace tvl
{
/** y[n] = b0 x[n] + b1 x[n-1] - a1 y[n-1] */
struct FirstOrderCoefficients
{
    float b0, b1, a1;
};

/** y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2] */
struct BiquadCoefficients
{
    float b0, b1, b2, a1, a2;
};

inline constexpr BiquadCoefficients passThrough { 1.0f, 0.0f, 0.0f, 0.0f, 0.0f };

struct FirstOrderState
{
    Frame s;
};

/** The two delay elements of the transposed direct form II. */
struct BiquadState
{
    Frame s1, s2;

    bool operator== (const BiquadState&) const = default;
};

using CascadeState = std::array<BiquadState, 2>;

/** A biquad whose output is fed back into its input through a first-order section. */
struct ResonantCoefficients
{
    BiquadCoefficients biquad;
    FirstOrderCoefficients feedback;
    float amount;
};

/** One setting for each half of a block, so that a sweep moves twice per block. */
using ResonantSweep = std::array<ResonantCoefficients, 2>;

struct ResonantState
{
    Frame u1, u2, y1, y2, fedBack;
};

/** The engine's stereo filter sections. Signals and states are float; the recursions run in double.

    Input and output have the same length and may be the same block. On silent input a section rings out and ends in
    exact zeros, never in denormals.
*/
namespace DspFilters
{
inline constexpr double silenceThreshold = 1.0e-37;

bool isSilent (std::span<const Frame> frames);

void firstOrderStereo (std::span<const Frame> in, std::span<Frame> out, const FirstOrderCoefficients&,
                       FirstOrderState&);

void biquadStereo (std::span<const Frame> in, std::span<Frame> out, const BiquadCoefficients&, BiquadState&);

/** The same biquad twice in series. */
void biquadCascade2 (const StereoBlock& in, StereoBlock& out, const BiquadCoefficients&, CascadeState&);

/** The previous output sample is fed straight back; the sweep's feedback sections play no part. */
void resonantBiquad (const StereoBlock& in, StereoBlock& out, const ResonantSweep&, ResonantState&);

void resonantBiquadFb (const StereoBlock& in, StereoBlock& out, const ResonantSweep&, ResonantState&);

/** One frame of a section whose pole sweeps up to the unit circle, where only the clip stops it running away. */
inline Frame onePoleStereo (Frame in, const FirstOrderCoefficients& c, FirstOrderState& state)
{
    const auto w = in - c.a1 * state.s;
    const auto out = c.b0 * w + c.b1 * state.s;
    state.s = w.clipped (2.0f);
    return out;
}

/** Left and right in double precision, side by side in one vector register. */
using WideFrame = double __attribute__ ((vector_size (2 * sizeof (double))));

inline WideFrame widen (Frame frame)
{
    return WideFrame { frame.left, frame.right };
}

inline Frame narrow (WideFrame frame)
{
    using Pair = float __attribute__ ((vector_size (2 * sizeof (float))));
    const auto pair = __builtin_convertvector(frame, Pair);
    return { pair[0], pair[1] };
}

/** A biquad for the length of one block that is not silent.

    A recursion spends most of its time waiting for its own last result, so a loop that runs several of these costs
    little more than a loop that runs one.
*/
class RunningBiquad
{
public:
    RunningBiquad() = default;

    RunningBiquad (const BiquadCoefficients& c, const BiquadState& state)
        : b0 (both (c.b0)),
          b1 (both (c.b1)),
          b2 (both (c.b2)),
          a1 (both (c.a1)),
          a2 (both (c.a2)),
          s1 (widen (state.s1)),
          s2 (widen (state.s2))
    {
    }

    Frame operator() (Frame in)
    {
        const auto x = widen (in);
        const auto y = b0 * x + s1;
        s1 = b1 * x - a1 * y + s2;
        s2 = b2 * x - a2 * y;
        return narrow (y);
    }

    BiquadState state() const { return { narrow (s1), narrow (s2) }; }

private:
    static WideFrame both (float coefficient) { return widen (Frame::mono (coefficient)); }

    WideFrame b0, b1, b2, a1, a2, s1, s2;
};

/** Several biquads in series, run together. */
template <std::size_t count>
void biquadSeries (const StereoBlock& in, StereoBlock& out, const std::array<BiquadCoefficients, count>& coefficients,
                   std::array<BiquadState, count>& states)
{
    if (isSilent (in))
    {
        for (std::size_t n = 0; n < count; ++n)
            biquadStereo (n == 0 ? in : out, out, coefficients[n], states[n]);

        return;
    }

    std::array<RunningBiquad, count> sections;

    for (std::size_t n = 0; n < count; ++n)
        sections[n] = { coefficients[n], states[n] };

    for (int i = 0; i < blockFrames; ++i)
    {
        auto frame = in[i];

        for (auto& section : sections)
            frame = section (frame);

        out[i] = frame;
    }

    for (std::size_t n = 0; n < count; ++n)
        states[n] = sections[n].state();
}
} // namespace DspFilters
} // namespace tvl
