#pragma once

#include "dsp/Ring.h"

namespace tvl
{
enum class Band
{
    high,
    mid,
    low
};

inline constexpr std::array allBands { Band::high, Band::mid, Band::low };

/** One of something for each of the three bands. */
template <typename Value>
struct PerBand
{
    Value high {}, mid {}, low {};

    constexpr Value& operator[] (Band band) { return band == Band::high ? high : band == Band::mid ? mid : low; }

    constexpr const Value& operator[] (Band band) const
    {
        return band == Band::high ? high : band == Band::mid ? mid : low;
    }

    bool operator== (const PerBand&) const = default;
};

using Bands = PerBand<StereoBlock>;

/** Four seconds of each band, lent to whichever effect is running. It finds them as the last one left them. */
using EffectRing = StereoRing<196608>;
using EffectRings = PerBand<EffectRing>;
} // namespace tvl
