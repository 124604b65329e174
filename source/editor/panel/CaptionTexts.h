/*
 * Holds the panel's texts as compile-time tables, together with the rows that tie a scene effect
 * to the captions of its two Sub knobs. A SubCaption joins a plain name to a list of choices and
 * to the option that picks from the list. Lists are passed around as spans over the constant
 * arrays, and textOf does the lookup. The position of a text is its meaning, so a text that is
 * inserted or moved changes what the stored option values show.
 */
#pragma once

#include "customize/CustomizeEntry.h"

#include <array>
#include <optional>
#include <span>

/** The panel's vocabulary. A list of choices is indexed by the value of its option; "oo" reads as infinity. */
namespace tvl::CaptionTexts
{
using Choices = std::span<const char* const>;

// clang-format off
inline constexpr std::array isolatorMinTexts { "-6dB", "-12dB", "-18dB", "-oodB" };
inline constexpr std::array isolatorMaxTexts { "0dB", "+3dB", "+6dB", "+9dB" };
inline constexpr std::array noiseMinTexts { "-oodB", "-18dB", "-12dB", "-6dB", "-3dB", "0dB", " +3dB", "+6dB" };
// The order does not follow the loudness: values 0 to 3 climb from 0dB to +9dB, then 4 to 7 climb
// from -18dB to -3dB. Value 4 therefore reads "-18dB".
inline constexpr std::array noiseMaxTexts { "0dB", " +3dB", "+6dB", "+9dB", "-18dB", "-12dB", "-6dB", "-3dB" };

inline constexpr std::array echoTimeChoiceTexts { "ECHO TIME - DEFAULT", "ECHO TIME - MILD", "ECHO TIME - WILD" };
inline constexpr std::array reverbTimeChoiceTexts {
    "REVERB TIME - DEFAULT", "REVERB TIME - SHORT", "REVERB TIME - LONG" };
inline constexpr std::array modulationChoiceTexts {
    "MODULATION - TRIANGLE", "MODULATION - SAW", "MODULATION - SQUARE", "MODULATION - RAMDOM",
    "MODULATION - SIDE CHAIN" };
inline constexpr std::array resonanceChoiceTexts { "RESONANCE - DEFAULT", "RESONANCE - MILD", "RESONANCE - NONE" };
inline constexpr std::array pitchTypeChoiceTexts { "PITCH TYPE - LINEAR", "PITCH TYPE - KEY" };
inline constexpr std::array filterRangeChoiceTexts {
    "FILTER RANGE - NORMAL", "FILTER RANGE - NARROW", "FILTER RANGE - WIDE" };
inline constexpr std::array filterTypeChoiceTexts { "HPF", "LPF", "BPF" };

inline constexpr std::array echoBeatTexts { "1/16", "1/8", "1/4", "1/2", "3/4", "1/1", "2/1", "4/1", "8/1" };
// The three release lists have nine texts each but start at different lengths, so one value reads
// differently by effect. Value 3 is 1/1 for the vinyl brake, 1/2 for the echo and 2/1 for the back
// spin.
inline constexpr std::array vinylBrakeBeatTexts {
    "1/8", " 1/2", " 3/4", " 1/1", " 2/1", " 4/1", " 8/1", " 12/1", " 16/1" };
inline constexpr std::array releaseEchoBeatTexts {
    "1/16", " 1/8", " 1/4", " 1/2", " 3/4", " 1/1", " 2/1", " 4/1", " 8/1" };
inline constexpr std::array backSpinBeatTexts {
    "1/2", " 3/4", " 1/1", " 2/1", " 4/1", " 8/1", " 12/1", " 16/1", " 32/1" };
// Values 0 to 7 run from 1/2 up to 8/1, and 8 to 15 start again at 1/32 and run up to 1/3.
inline constexpr std::array stripBeatTexts {
    "1/2", "2/3", "3/4", "1/1", "3/2", "2/1", "4/1", "8/1", "1/32", "1/24", "1/16", "1/12", "1/8", "1/6", "1/4", "1/3" };

// The value is one less than the number of semitones: 0 reads "-1" and 11 reads "-12".
inline constexpr std::array semitoneDownTexts {
    "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10", "-11", "-12" };
inline constexpr std::array semitoneUpTexts {
    "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10", "+11", "+12" };

inline constexpr std::array rollTypeCaptions { "ROLL", "SLIP ROLL", "DIVIDE ROLL" };
inline constexpr std::array drumCaptions { "KICK", "SNARE", "CLAP", "HI HAT" };
inline constexpr std::array releaseFxCaptions { "VINYL BRAKE", "ECHO", "BACK SPIN" };
inline constexpr std::array customizeModeTexts { "DEFAULT", "USER" };
// clang-format on

/** What a Sub knob does. Under USER, the choice made for its option takes the place of the plain name. */
struct SubCaption
{
    const char* name;
    // When this is empty the plain name stands under USER too, and the option is not read.
    Choices choices {};
    SceneOption option {};
    bool mayBeResonance = false; ///< The user can give the knob to the resonance instead.
};

inline constexpr SubCaption echoTime { "ECHO TIME" };
inline constexpr SubCaption echoTimeByFeedback { "ECHO TIME", echoTimeChoiceTexts, SceneOption::sub1Feedback };
inline constexpr SubCaption reverbTime { "REVERB TIME", reverbTimeChoiceTexts, SceneOption::sub1Time1 };
inline constexpr SubCaption noiseGain { "NOISE GAIN" };
inline constexpr SubCaption modulation { "MODULATION", modulationChoiceTexts, SceneOption::sub2ModType };
inline constexpr SubCaption modulationOrResonance { "MODULATION", modulationChoiceTexts, SceneOption::sub2ModType,
                                                    true };
inline constexpr SubCaption filterRange { "FILTER RANGE", filterRangeChoiceTexts, SceneOption::sub2Type };
inline constexpr SubCaption pitchType { "PITCH", pitchTypeChoiceTexts, SceneOption::sub2Type };
inline constexpr SubCaption filterType { "FILTER", filterTypeChoiceTexts, SceneOption::sub2Type };

/** The last Sub1 value of each of the first three echo times. */
using ZoneLimits = std::array<int, 3>;

// A limit belongs to the zone that it closes: 65 is still in the first zone, 66 is in the second,
// and from 194 on the fourth applies. The limits must rise.
inline constexpr ZoneLimits evenZones { 65, 131, 193 };
inline constexpr ZoneLimits wideFirstZone { 96, 158, 220 };

// One row for each scene key. The row is found by the key's position, while the effect in it
// selects the options to read.
struct SceneCaptions
{
    SceneEffect effect;
    SubCaption sub1, sub2;
    std::optional<ZoneLimits> sub1Zones {}; ///< Without them, Sub1 shows the ends of its range.
};

/** In the order of the scene keys. */
inline constexpr auto sceneCaptions = std::to_array<SceneCaptions> ({
    { SceneEffect::bpfEcho, echoTimeByFeedback, modulationOrResonance, wideFirstZone },
    { SceneEffect::echo, echoTime, filterRange, evenZones },
    { SceneEffect::noise, noiseGain, modulationOrResonance },
    { SceneEffect::spiralUp, echoTime, pitchType, wideFirstZone },
    { SceneEffect::reverbUp, reverbTime, filterType },
    { SceneEffect::hpfEcho, echoTimeByFeedback, modulationOrResonance, wideFirstZone },
    { SceneEffect::lpfEcho, echoTimeByFeedback, modulationOrResonance, wideFirstZone },
    { SceneEffect::crushEcho, echoTimeByFeedback, modulation, wideFirstZone },
    { SceneEffect::spiralDown, echoTime, pitchType, wideFirstZone },
    { SceneEffect::reverbDown, reverbTime, filterType },
});

// Any effect besides the vinyl brake and the echo gets the back spin's list, ReleaseEffect::none
// included, so a caller has to rule that one out first.
constexpr Choices beatTextsOf (ReleaseEffect effect)
{
    if (effect == ReleaseEffect::vinylBrake)
        return vinylBrakeBeatTexts;

    return effect == ReleaseEffect::echo ? releaseEchoBeatTexts : backSpinBeatTexts;
}

/** Empty for a value that has no text. */
constexpr const char* textOf (Choices choices, int value)
{
    // std::ssize is signed, so a negative value fails the test before the cast could turn it into
    // a huge index.
    return 0 <= value && value < std::ssize (choices) ? choices[static_cast<std::size_t> (value)] : "";
}
} // namespace tvl::CaptionTexts
