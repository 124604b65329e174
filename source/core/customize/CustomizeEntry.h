#pragma once

#include "ParameterMailbox.h"

namespace tvl
{
/** A place in the CustomizeTable. Each effect has a row there, and the option enums below count along the rows. */
enum class CustomizeEntry
{
    firstIsolate = 0,
    firstScene = 32,
    firstRelease = 152,
    firstKzone = 173,
    count = 273
};

enum class IsolateOption
{
    lowMin,
    lowMax,
    midMin,
    midMax,
    highMin,
    highMax,
    freq1,
    freq2,
    count
};

enum class SceneOption
{
    center,
    sub1Time1, ///< The reverbs use this one for their longest time.
    sub1Time2,
    sub1Time3,
    sub1Time4,
    sub1Feedback,
    sub1Lower,
    sub1Upper,
    sub2ModResSelect,
    sub2ModType,
    sub2ResType,
    sub2Type, ///< The filter or pitch type.
    count
};

enum class ReleaseOption
{
    area0,
    area1,
    area2,
    feedback,
    isolateTarget,
    sceneTarget,
    kzoneTarget,
    count
};

enum class KzoneRow
{
    roll,
    osc,
    sampler,
    pitch,
    kzone
};

enum class KzoneOption
{
    rollMode = 0,
    pitchMinus = 1,
    pitchPlus = 2,
    firstDrum = 3,
    firstPadPosition = 15,
    count = 20
};

enum class DrumOption
{
    gain,
    decay,
    envelope,
    count
};

inline constexpr int numPadPositions = 5;

/** The entry so many places further along. */
constexpr CustomizeEntry operator+ (CustomizeEntry entry, int places)
{
    return static_cast<CustomizeEntry> (static_cast<int> (entry) + places);
}

template <typename Option>
constexpr CustomizeEntry entryInRow (CustomizeEntry firstOfFamily, int row, Option option)
{
    return firstOfFamily + (row * static_cast<int> (Option::count) + static_cast<int> (option));
}

/** The effect `none` has no row: do not ask for its entries. */
constexpr CustomizeEntry entryOf (IsolateEffect effect, IsolateOption option)
{
    return entryInRow (CustomizeEntry::firstIsolate, static_cast<int> (effect) - 1, option);
}

constexpr CustomizeEntry entryOf (SceneEffect effect, SceneOption option)
{
    return entryInRow (CustomizeEntry::firstScene, static_cast<int> (effect) - 1, option);
}

constexpr CustomizeEntry entryOf (ReleaseEffect effect, ReleaseOption option)
{
    // The rows follow the panel's switch, which is not the order of the engine's codes.
    const int row = effect == ReleaseEffect::vinylBrake ? 0 : effect == ReleaseEffect::echo ? 1 : 2;
    return entryInRow (CustomizeEntry::firstRelease, row, option);
}

constexpr CustomizeEntry entryOf (KzoneRow row, KzoneOption option)
{
    return entryInRow (CustomizeEntry::firstKzone, static_cast<int> (row), option);
}

/** The drums count from 0: kick, snare, clap, hihat. */
constexpr CustomizeEntry drumEntry (int drum, DrumOption option)
{
    return entryInRow (entryOf (KzoneRow::osc, KzoneOption::firstDrum), drum, option);
}

/** The repeat division of a position on the K-ZONE strip, counted from 0. */
constexpr CustomizeEntry padPositionEntry (int position)
{
    return entryOf (KzoneRow::kzone, KzoneOption::firstPadPosition) + position;
}

inline constexpr auto rollModeEntry = entryOf (KzoneRow::roll, KzoneOption::rollMode);
inline constexpr auto pitchMinusEntry = entryOf (KzoneRow::pitch, KzoneOption::pitchMinus);
inline constexpr auto pitchPlusEntry = entryOf (KzoneRow::pitch, KzoneOption::pitchPlus);
} // namespace tvl
