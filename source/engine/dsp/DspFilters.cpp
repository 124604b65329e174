/*
 * Runs the stereo filter recursions in double and stores their state as float between calls. Each
 * section first tests its input for silence: silent input takes a shorter path that lets the
 * stored state die away to exact zeros, and other input runs the full recursion. The two resonant
 * filters share one loop and differ only in how they form the signal fed back.
 */
#include "dsp/DspFilters.h"

namespace tvl::DspFilters
{
namespace
{
// Zeroes each side on its own once its magnitude is below the threshold. That lies above the
// smallest normal float, about 1.18e-38, so narrowing what remains cannot yield a denormal.
WideFrame flushed (WideFrame state)
{
    const auto magnitude = state < 0.0 ? -state : state;
    return magnitude < silenceThreshold ? WideFrame {} : state;
}

// The first-order recursion with its input terms dropped: the output is the state, and the next
// state is -a1 times it. With a1 = -0.5 and a state of 1 the output runs 1, 0.5, 0.25.
void ringOut (std::span<Frame> out, double a1, FirstOrderState& state)
{
    auto s = widen (state.s);

    for (auto& frame : out)
    {
        frame = narrow (s);
        s = flushed (-a1 * s);
    }

    state.s = narrow (s);
}

void ringOut (std::span<Frame> out, double a1, double a2, BiquadState& state)
{
    // A section that has already ended needs no recursion, only zeros.
    if (state == BiquadState {})
    {
        std::fill (out.begin(), out.end(), Frame {});
        return;
    }

    auto s1 = widen (state.s1);
    auto s2 = widen (state.s2);

    for (auto& frame : out)
    {
        // The biquad step with x = 0, so the b terms vanish and a1 and a2 alone shape the tail.
        const auto y = s1;
        s1 = s2 - a1 * y;
        s2 = -a2 * y;
        // Only the output is flushed here; the running state stays whole until the block ends.
        frame = narrow (flushed (y));
    }

    // The two are cleared together or not at all: clearing only one kicks a low filter hard enough to ring for ever.
    const bool hasEnded = isSilent (std::array { narrow (s1), narrow (s2) });
    state = hasEnded ? BiquadState {} : BiquadState { narrow (s1), narrow (s2) };
}

/** Direct form I, so that coefficients can change under a ringing filter without a thump. */
template <typename FeedbackPath>
void resonate (const StereoBlock& in, StereoBlock& out, const ResonantSweep& sweep, ResonantState& state,
               FeedbackPath feedbackPath)
{
    // Silent input is not enough to stop: the delayed samples and the feedback must have died away
    // too, or the tail would be cut off.
    if (isSilent (in) && isSilent (std::array { state.u1, state.u2, state.y1, state.y2, state.fedBack }))
    {
        state = {};
        out = {};
        return;
    }

    auto u1 = widen (state.u1), u2 = widen (state.u2);
    auto y1 = widen (state.y1), y2 = widen (state.y2);
    auto fedBack = widen (state.fedBack);

    for (int half = 0; half < 2; ++half)
    {
        const auto [biquad, feedback, amount] = sweep[half];
        const double b0 = biquad.b0, b1 = biquad.b1, b2 = biquad.b2, a1 = biquad.a1, a2 = biquad.a2;

        for (int i = half * halfBlockFrames; i < (half + 1) * halfBlockFrames; ++i)
        {
            // The feedback is the one worked out in the previous frame, so the loop has a delay of
            // one sample.
            const auto u = widen (in[i]) + static_cast<double> (amount) * fedBack;
            const auto y = b0 * u + (b1 * u1 + b2 * u2 - a2 * y2 - a1 * y1);
            // Has to come before the shift below, because the feedback section needs y1 to be
            // still the previous output.
            fedBack = feedbackPath (feedback, y, y1, fedBack);
            u2 = u1;
            u1 = u;
            y2 = y1;
            y1 = y;
            out[i] = narrow (y);
        }
    }

    // The history carries over from one half to the next and into the next block; only the
    // coefficients change.
    state = { narrow (u1), narrow (u2), narrow (y1), narrow (y2), narrow (fedBack) };
}
} // namespace

bool isSilent (std::span<const Frame> frames)
{
    // In double: the float nearest the threshold lies just below it, and counts as silence.
    const auto isAudible = [] (Frame frame) { return ! (static_cast<double> (frame.peak()) < silenceThreshold); };

    // Sound gives itself away at once. Silence has to be searched to the end, which is quickest without branches.
    if (! frames.empty() && isAudible (frames.front()))
        return false;

    int audibleFrames = 0;

    for (auto frame : frames)
        audibleFrames += isAudible (frame) ? 1 : 0;

    return audibleFrames == 0;
}

void firstOrderStereo (std::span<const Frame> in, std::span<Frame> out, const FirstOrderCoefficients& c,
                       FirstOrderState& state)
{
    // The input alone decides the path, since ringOut() deals with whatever the state still holds.
    if (isSilent (in))
    {
        ringOut (out, c.a1, state);
        return;
    }

    const double b0 = c.b0, b1 = c.b1, a1 = c.a1;
    auto s = widen (state.s);

    for (std::size_t i = 0; i < in.size(); ++i)
    {
        // Read before out[i] is written, which lets input and output be the same block.
        const auto x = widen (in[i]);
        const auto y = b0 * x + s;
        // The state holds all that the next frame needs from this one, so a single value per side
        // is enough.
        s = b1 * x - a1 * y;
        out[i] = narrow (y);
    }

    state.s = narrow (s);
}

void biquadStereo (std::span<const Frame> in, std::span<Frame> out, const BiquadCoefficients& c, BiquadState& state)
{
    if (isSilent (in))
    {
        ringOut (out, c.a1, c.a2, state);
        return;
    }

    // Works on a widened copy of the state, which is narrowed and stored once after the loop.
    RunningBiquad section (c, state);

    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = section (in[i]);

    state = section.state();
}

void biquadCascade2 (const StereoBlock& in, StereoBlock& out, const BiquadCoefficients& c, CascadeState& state)
{
    // Both stages share the coefficients, but each keeps its own state.
    biquadSeries (in, out, { c, c }, state);
}

void resonantBiquad (const StereoBlock& in, StereoBlock& out, const ResonantSweep& sweep, ResonantState& state)
{
    resonate (in, out, sweep, state, [] (FirstOrderCoefficients, WideFrame y, WideFrame, WideFrame) { return y; });
}

void resonantBiquadFb (const StereoBlock& in, StereoBlock& out, const ResonantSweep& sweep, ResonantState& state)
{
    // A first-order section on the output: with b0 = b1 = 0.5 and a1 = 0, outputs of 0.5 and then
    // 1 feed back 0.75.
    resonate (in, out, sweep, state,
              [] (FirstOrderCoefficients c, WideFrame y, WideFrame y1, WideFrame previous)
              { return double { c.b0 } * y + (double { c.b1 } * y1 - double { c.a1 } * previous); });
}
} // namespace tvl::DspFilters
