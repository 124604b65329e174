#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

namespace tvl
{
/** The engine runs at one rate, in blocks of one size, whatever the host does. */
inline constexpr int engineRateHz = 48000;
inline constexpr int framesPerMs = engineRateHz / 1000;
inline constexpr int blockFrames = 32;

/** Voices and swept filters update their controls twice per block. */
inline constexpr int halfBlockFrames = blockFrames / 2;

/** One stereo sample. Its arithmetic treats both sides alike, so a signal path is written once. */
struct Frame
{
    float left = 0.0f;
    float right = 0.0f;

    static constexpr Frame mono (float sample) { return { sample, sample }; }

    constexpr Frame operator+ (Frame other) const { return { left + other.left, right + other.right }; }
    constexpr Frame operator- (Frame other) const { return { left - other.left, right - other.right }; }
    constexpr Frame operator* (Frame gains) const { return { left * gains.left, right * gains.right }; }
    constexpr Frame operator* (float gain) const { return *this * mono (gain); }
    friend constexpr Frame operator* (float gain, Frame frame) { return frame * gain; }

    constexpr Frame& operator+= (Frame other) { return *this = *this + other; }
    constexpr Frame& operator-= (Frame other) { return *this = *this - other; }
    constexpr Frame& operator*= (float gain) { return *this = *this * gain; }

    constexpr bool operator== (const Frame&) const = default;

    /** The louder side's magnitude. */
    float peak() const { return std::max (std::abs (left), std::abs (right)); }

    /** The mean of the two sides. */
    constexpr float centre() const { return (left + right) * 0.5f; }

    constexpr Frame clipped (float limit) const
    {
        return { std::min (std::max (left, -limit), limit), std::min (std::max (right, -limit), limit) };
    }
};

using StereoBlock = std::array<Frame, blockFrames>;

/** One value for each frame of a block: a gain, an envelope or a mono signal. */
using MonoBlock = std::array<float, blockFrames>;

/** The first (0) or second (1) half of a block. */
template <typename Block>
constexpr auto halfOf (Block& block, int half)
{
    return std::span (block)
        .subspan (static_cast<std::size_t> (half * halfBlockFrames))
        .template first<halfBlockFrames>();
}

constexpr Frame crossfade (Frame from, Frame to, float amount)
{
    return (1.0f - amount) * from + amount * to;
}

inline void scale (StereoBlock& block, const MonoBlock& gains)
{
    for (int i = 0; i < blockFrames; ++i)
        block[i] *= gains[i];
}

inline void scale (StereoBlock& block, float gain)
{
    for (auto& frame : block)
        frame *= gain;
}

/** By one gain, or by a block of them. */
template <typename Gain>
StereoBlock scaled (StereoBlock block, const Gain& gain)
{
    scale (block, gain);
    return block;
}

inline void add (StereoBlock& sum, const StereoBlock& block)
{
    for (int i = 0; i < blockFrames; ++i)
        sum[i] += block[i];
}

inline void addScaled (StereoBlock& sum, const StereoBlock& block, const MonoBlock& gains)
{
    for (int i = 0; i < blockFrames; ++i)
        sum[i] += block[i] * gains[i];
}

inline float peakOf (const StereoBlock& block)
{
    float peak = 0.0f;

    for (auto frame : block)
        peak = std::max (peak, frame.peak());

    return peak;
}
} // namespace tvl
