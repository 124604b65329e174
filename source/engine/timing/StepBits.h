#pragma once

#include <cstdint>
#include <optional>

namespace tvl
{
/** A step of the recorded pattern. A block's events, its triggers and the recorder's masks have the same bits. */
using StepWord = std::uint16_t;

namespace StepBits
{
inline constexpr int numTracks = 5;

/** Roll, Kick, Snare, Clap and Hihat, counted from 0. */
constexpr StepWord track (int index)
{
    return static_cast<StepWord> (1 << index);
}

inline constexpr StepWord roll = 0x0001;
inline constexpr StepWord tracks = 0x001f;

/** The start came just after its grid line, and counts from there. */
inline constexpr StepWord lateStart = 0x0020;

/** The strip's pad, 1 to 5, or 0 for none. */
inline constexpr StepWord padNumber = 0x0f00;

/** The strip was touched here: the tracks last hit start repeating. */
inline constexpr StepWord repeat = 0x1000;

/** That touch belongs to the pass being recorded, which must not write over it. */
inline constexpr StepWord fresh = 0x2000;

inline constexpr StepWord touched = repeat | fresh;
inline constexpr StepWord strip = 0xff00;
inline constexpr StepWord all = 0xffff;

/** The bits that say that the strip's pad, counted from 0, is held. */
constexpr StepWord pad (int index)
{
    return static_cast<StepWord> ((index + 1) << 8);
}

/** The strip's pad that a word holds, counted from 0. */
constexpr std::optional<int> padOf (StepWord word)
{
    const int number = (word & padNumber) >> 8;
    return number != 0 ? std::optional (number - 1) : std::nullopt;
}
} // namespace StepBits
} // namespace tvl
