/*
 * Describes the options of a customization file in compile-time tables: element name, place in the
 * effect's row, highest accepted value and factory value. The arrays in optionsOf each serve one
 * effect or several alike ones, and customizeRows ties them to a section, an effect element and a
 * first entry in the CustomizeTable. The table's constructor walks these rows to set the factory
 * values, and the file reader walks them to check and store what it finds. A changed number here
 * therefore alters both the defaults and which files are accepted.
 */
#pragma once

#include "customize/CustomizeEntry.h"

#include <array>
#include <span>

namespace tvl
{
// The section is needed to find a row, because an element name alone is not unique: "Echo" is both
// a Scene and a Release effect.
enum class CustomizeSection
{
    isolate,
    scene,
    release,
    kzone
};

/** One setting of an effect: its element in a customization file, and its values from 0 to `maximum`. */
struct CustomizeOption
{
    // The cast takes an option enum as well as a plain number, which the drums and strip positions
    // use. An enum's value is then the offset within the row.
    template <typename Position>
    constexpr CustomizeOption (const char* elementName, Position positionInRow, int highest, int factory)
        : name (elementName), position (static_cast<int> (positionInRow)), maximum (highest), factoryValue (factory)
    {
    }

    // The reader matches this without regard to case.
    const char* name;
    // Counted from the row's first entry, not from the top of the array. IsolateCb is listed first
    // for the Release effects but has position 4.
    int position;
    // Inclusive. The reader refuses a file with a higher value instead of lowering it.
    int maximum;
    // Has to lie between 0 and the maximum like a value from a file, because it goes into the
    // table without a check.
    int factoryValue;
};

/** One effect's element in a customization file, and where its options go in the CustomizeTable. */
struct CustomizeRow
{
    // The Release echo starts at 152 + 1 * 7 = 159, so its FeedbackCb, at position 3, lands in
    // entry 162.
    constexpr CustomizeEntry entryOf (const CustomizeOption& option) const { return firstEntry + option.position; }

    // The reader handles one section at a time and skips the rows of the others.
    CustomizeSection section;
    const char* name;
    // Differs from row to row, so it also identifies an effect: the version 1.1 reader recognizes
    // the noise by it.
    CustomizeEntry firstEntry;
    // Only a view. It must point to something that lives as long as the program, as the constexpr
    // arrays below do.
    std::span<const CustomizeOption> options;
};

namespace optionsOf
{
// clang-format off
inline constexpr auto isolator = std::to_array<CustomizeOption> ({
    { "LowMinCb",             IsolateOption::lowMin,          3,  3 },
    { "LowMaxCb",             IsolateOption::lowMax,          3,  2 },
    { "MidMinCb",             IsolateOption::midMin,          3,  3 },
    { "MidMaxCb",             IsolateOption::midMax,          3,  2 },
    { "HighMinCb",            IsolateOption::highMin,         3,  3 },
    { "HighMaxCb",            IsolateOption::highMax,         3,  2 },
    { "Freq1Cb",              IsolateOption::freq1,           2,  0 },
    { "Freq2Cb",              IsolateOption::freq2,           2,  0 } });

// Has no crossover frequencies, so the last two entries of its row stay 0. The middle and high
// minimums have one step less than the other options.
inline constexpr auto cutAdd = std::to_array<CustomizeOption> ({
    { "LowMinCb",             IsolateOption::lowMin,          2,  0 },
    { "LowMaxCb",             IsolateOption::lowMax,          2,  0 },
    { "MidMinCb",             IsolateOption::midMin,          1,  0 },
    { "MidMaxCb",             IsolateOption::midMax,          2,  0 },
    { "HighMinCb",            IsolateOption::highMin,         1,  0 },
    { "HighMaxCb",            IsolateOption::highMax,         2,  0 } });

// Its first six options also serve gateDrive, so a change to those changes both effects. They must
// stay in front, because gateDrive takes them by count.
inline constexpr auto transRoll = std::to_array<CustomizeOption> ({
    { "LowMinCb",             IsolateOption::lowMin,          2,  0 },
    { "LowMaxCb",             IsolateOption::lowMax,          2,  0 },
    { "MidMinCb",             IsolateOption::midMin,          2,  0 },
    { "MidMaxCb",             IsolateOption::midMax,          2,  0 },
    { "HighMinCb",            IsolateOption::highMin,         2,  0 },
    { "HighMaxCb",            IsolateOption::highMax,         2,  0 },
    { "Freq1Cb",              IsolateOption::freq1,           2,  0 },
    { "Freq2Cb",              IsolateOption::freq2,           2,  0 } });

/** The same, without the crossover frequencies. */
inline constexpr auto gateDrive = std::span (transRoll).first<static_cast<std::size_t> (IsolateOption::freq1)>();

// Shared by the band-pass, high-pass and low-pass echoes: an edit here reaches all three, though
// each keeps its values in a row of its own. Nothing uses sub2Type, so that entry stays 0.
inline constexpr auto filterEcho = std::to_array<CustomizeOption> ({
    { "CenterFilterTypeCb",   SceneOption::center,            2,  0 },
    { "Sub1EchoTime1Cb",      SceneOption::sub1Time1,         6,  2 },
    { "Sub1EchoTime2Cb",      SceneOption::sub1Time2,         6,  3 },
    { "Sub1EchoTime3Cb",      SceneOption::sub1Time3,         6,  4 },
    { "Sub1EchoTime4Cb",      SceneOption::sub1Time4,         6,  5 },
    { "Sub1EchoFeedbackCb",   SceneOption::sub1Feedback,      2,  0 },
    { "Sub1EchoFreqLowerSld", SceneOption::sub1Lower,         2,  1 },
    { "Sub1EchoFreqUpperSld", SceneOption::sub1Upper,         2,  2 },
    { "Sub2ModResSelectBtn",  SceneOption::sub2ModResSelect,  1,  0 },
    { "Sub2ModTypeCb",        SceneOption::sub2ModType,       4,  0 },
    { "Sub2ResTypeCb",        SceneOption::sub2ResType,       2,  0 } });

// The times go up to 8 here but only to 6 in the other echoes, so a time of 7 is valid for this
// effect alone. The centre entry holds the feedback choice, not a filter type.
inline constexpr auto sceneEcho = std::to_array<CustomizeOption> ({
    { "CenterFeedbackCb",     SceneOption::center,            1,  1 },
    { "Sub1EchoTime1Cb",      SceneOption::sub1Time1,         8,  2 },
    { "Sub1EchoTime2Cb",      SceneOption::sub1Time2,         8,  3 },
    { "Sub1EchoTime3Cb",      SceneOption::sub1Time3,         8,  4 },
    { "Sub1EchoTime4Cb",      SceneOption::sub1Time4,         8,  5 },
    { "Sub2FilterTypeCb",     SceneOption::sub2Type,          2,  0 } });

// The limits of 3 on the range hold for version 1.0 documents. A version 1.1 document goes through
// readNoiseRange() instead, which accepts 0 to 7, so code that reads these two table entries must
// cope with values above 3.
inline constexpr auto noise = std::to_array<CustomizeOption> ({
    { "CenterFilterTypeCb",   SceneOption::center,            2,  0 },
    { "Sub1MinSld",           SceneOption::sub1Lower,         3,  1 },
    { "Sub1MaxSld",           SceneOption::sub1Upper,         3,  2 },
    { "Sub2ModResSelectBtn",  SceneOption::sub2ModResSelect,  1,  0 },
    { "Sub2ModTypeCb",        SceneOption::sub2ModType,       4,  0 },
    { "Sub2ResTypeCb",        SceneOption::sub2ResType,       2,  0 } });

// Serves both directions of the spiral. The direction comes from the effect, not from an option,
// and both start with the same values.
inline constexpr auto spiral = std::to_array<CustomizeOption> ({
    { "CenterSpiralTypeCb",   SceneOption::center,            2,  0 },
    { "Sub1EchoTime1Cb",      SceneOption::sub1Time1,         6,  2 },
    { "Sub1EchoTime2Cb",      SceneOption::sub1Time2,         6,  3 },
    { "Sub1EchoTime3Cb",      SceneOption::sub1Time3,         6,  4 },
    { "Sub1EchoTime4Cb",      SceneOption::sub1Time4,         6,  5 },
    { "Sub2PitchTypeCb",      SceneOption::sub2Type,          1,  0 } });

// The longest reverb time takes the place of the first echo time, and the other three time entries
// stay 0.
inline constexpr auto reverbUp = std::to_array<CustomizeOption> ({
    { "CenterRoomSizeCb",     SceneOption::center,            1,  0 },
    { "Sub1ReverbTimeMaxCb",  SceneOption::sub1Time1,         2,  0 },
    { "Sub2FilterTypeCb",     SceneOption::sub2Type,          2,  0 } });

// Kept apart from reverbUp only for the factory filter type, which is 1 here and 0 there.
inline constexpr auto reverbDown = std::to_array<CustomizeOption> ({
    { "CenterRoomSizeCb",     SceneOption::center,            1,  0 },
    { "Sub1ReverbTimeMaxCb",  SceneOption::sub1Time1,         2,  0 },
    { "Sub2FilterTypeCb",     SceneOption::sub2Type,          2,  1 } });

// The feedback element has a different name from the one in filterEcho, but both go to
// sub1Feedback, so code that reads the table can treat them alike.
inline constexpr auto crushEcho = std::to_array<CustomizeOption> ({
    { "CenterDepthCb",        SceneOption::center,            2,  0 },
    { "Sub1EchoTime1Cb",      SceneOption::sub1Time1,         6,  2 },
    { "Sub1EchoTime2Cb",      SceneOption::sub1Time2,         6,  3 },
    { "Sub1EchoTime3Cb",      SceneOption::sub1Time3,         6,  4 },
    { "Sub1EchoTime4Cb",      SceneOption::sub1Time4,         6,  5 },
    { "Sub1FeedbackCb",       SceneOption::sub1Feedback,      2,  0 },
    { "Sub2ModTypeCb",        SceneOption::sub2ModType,       4,  0 } });

// The unused feedback position lies between the areas and the targets, and its entry stays 0.
inline constexpr auto vinylBrake = std::to_array<CustomizeOption> ({
    { "IsolateCb",            ReleaseOption::isolateTarget,   1,  0 },
    { "SceneCb",              ReleaseOption::sceneTarget,     1,  0 },
    { "KzoneCb",              ReleaseOption::kzoneTarget,     1,  0 },
    { "Area0Cb",              ReleaseOption::area0,           8,  8 },
    { "Area1Cb",              ReleaseOption::area1,           8,  5 },
    { "Area2Cb",              ReleaseOption::area2,           8,  2 } });

// The first area goes up to 8 and the other two only to 5. A 6 is therefore fine in Area0Cb, but
// makes the reader refuse the file in Area1Cb.
inline constexpr auto releaseEcho = std::to_array<CustomizeOption> ({
    { "IsolateCb",            ReleaseOption::isolateTarget,   1,  0 },
    { "SceneCb",              ReleaseOption::sceneTarget,     1,  0 },
    { "KzoneCb",              ReleaseOption::kzoneTarget,     1,  0 },
    { "FeedbackCb",           ReleaseOption::feedback,        1,  1 },
    { "Area0Cb",              ReleaseOption::area0,           8,  5 },
    { "Area1Cb",              ReleaseOption::area1,           5,  3 },
    { "Area2Cb",              ReleaseOption::area2,           5,  2 } });

// The same elements and limits as vinylBrake, with shorter factory numbers for the first two
// areas: 5 and 3 instead of 8 and 5.
inline constexpr auto backSpin = std::to_array<CustomizeOption> ({
    { "IsolateCb",            ReleaseOption::isolateTarget,   1,  0 },
    { "SceneCb",              ReleaseOption::sceneTarget,     1,  0 },
    { "KzoneCb",              ReleaseOption::kzoneTarget,     1,  0 },
    { "Area0Cb",              ReleaseOption::area0,           8,  5 },
    { "Area1Cb",              ReleaseOption::area1,           8,  3 },
    { "Area2Cb",              ReleaseOption::area2,           8,  2 } });

// A K-ZONE row is 20 entries wide whatever it uses. This one fills only the first, entry 173.
inline constexpr auto roll = std::to_array<CustomizeOption> ({
    { "RollBtn",              KzoneOption::rollMode,          2,  0 } });

// Positions 1 and 2 are used because all K-ZONE rows share one layout, in which 0 is the roll
// mode. The pitch row starts at 173 + 3 * 20 = 233, so these are entries 234 and 235.
inline constexpr auto pitch = std::to_array<CustomizeOption> ({
    { "MinusCb",              KzoneOption::pitchMinus,       11, 11 },
    { "PlusCb",               KzoneOption::pitchPlus,        11, 11 } });

/** Counted from the kick's gain. */
inline constexpr auto drums = std::to_array<CustomizeOption> ({
    { "KickGainCb",  0, 6, 3 }, { "KickDecayCb",   1, 2, 1 }, { "KickEnvelopeCb",   2, 1, 0 },
    { "SnareGainCb", 3, 6, 3 }, { "SnareDecayCb",  4, 2, 1 }, { "SnareEnvelopeCb",  5, 1, 0 },
    { "ClapGainCb",  6, 6, 3 }, { "ClapDecayCb",   7, 2, 1 }, { "ClapEnvelopeCb",   8, 1, 0 },
    { "HihatGainCb", 9, 6, 3 }, { "HihatDecayCb", 10, 2, 1 }, { "HihatEnvelopeCb", 11, 1, 0 } });

/** Counted from the strip's first position. */
inline constexpr auto padPositions = std::to_array<CustomizeOption> ({
    { "Position0", 0, 15, 12 },
    { "Position1", 1, 15, 14 },
    { "Position2", 2, 15,  0 },
    { "Position3", 3, 15,  3 },
    { "Position4", 4, 15,  5 } });
// clang-format on
} // namespace optionsOf

// The type of the effect picks the overload, and with it the section and the width of a row. Pass
// only real effects, as `none` would give a place in front of the section's first row.
constexpr CustomizeRow customizeRow (IsolateEffect effect, const char* name, std::span<const CustomizeOption> options)
{
    return { CustomizeSection::isolate, name, entryOf (effect, IsolateOption {}), options };
}

constexpr CustomizeRow customizeRow (SceneEffect effect, const char* name, std::span<const CustomizeOption> options)
{
    // A value-initialized option is 0, the first place in the row. Scene rows are 12 entries wide,
    // so each starts 12 after the one before, from 32 on.
    return { CustomizeSection::scene, name, entryOf (effect, SceneOption {}), options };
}

constexpr CustomizeRow customizeRow (ReleaseEffect effect, const char* name, std::span<const CustomizeOption> options)
{
    // The starts are 152 for the vinyl brake, 159 for the echo and 166 for the back spin, whatever
    // numbers the enum gives them.
    return { CustomizeSection::release, name, entryOf (effect, ReleaseOption {}), options };
}

/** Every option there is. The file reader and the factory values both come from here. */
inline constexpr auto customizeRows = std::to_array<CustomizeRow> ({
    customizeRow (IsolateEffect::isolator, "Isolator", optionsOf::isolator),
    customizeRow (IsolateEffect::cutAdd, "CutAdd", optionsOf::cutAdd),
    customizeRow (IsolateEffect::transRoll, "TransRoll", optionsOf::transRoll),
    customizeRow (IsolateEffect::gateDrive, "GateDrive", optionsOf::gateDrive),

    customizeRow (SceneEffect::bpfEcho, "BpfEcho", optionsOf::filterEcho),
    customizeRow (SceneEffect::echo, "Echo", optionsOf::sceneEcho),
    customizeRow (SceneEffect::noise, "Noise", optionsOf::noise),
    customizeRow (SceneEffect::spiralUp, "SpiralUp", optionsOf::spiral),
    customizeRow (SceneEffect::reverbUp, "ReverbUp", optionsOf::reverbUp),
    customizeRow (SceneEffect::hpfEcho, "HpfEcho", optionsOf::filterEcho),
    customizeRow (SceneEffect::lpfEcho, "LpfEcho", optionsOf::filterEcho),
    customizeRow (SceneEffect::crushEcho, "CrushEcho", optionsOf::crushEcho),
    customizeRow (SceneEffect::spiralDown, "SpiralDown", optionsOf::spiral),
    customizeRow (SceneEffect::reverbDown, "ReverbDown", optionsOf::reverbDown),

    customizeRow (ReleaseEffect::vinylBrake, "VinylBrake", optionsOf::vinylBrake),
    customizeRow (ReleaseEffect::echo, "Echo", optionsOf::releaseEcho),
    customizeRow (ReleaseEffect::backSpin, "BackSpin", optionsOf::backSpin),

    { CustomizeSection::kzone, "Roll", entryOf (KzoneRow::roll, KzoneOption {}), optionsOf::roll },
    { CustomizeSection::kzone, "Osc", drumEntry (0, DrumOption::gain), optionsOf::drums },
    { CustomizeSection::kzone, "Pitch", entryOf (KzoneRow::pitch, KzoneOption {}), optionsOf::pitch },
    { CustomizeSection::kzone, "Kzone", padPositionEntry (0), optionsOf::padPositions },
});
} // namespace tvl
