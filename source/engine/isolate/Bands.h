#pragma once

#include "dsp/Block.h"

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
} // namespace tvl
