#pragma once

#include <string_view>
#include <vector>

namespace tvl::bench
{
/** A passage is one bar in which the effects start, and two more that are timed. */
inline constexpr int leadInBeats = 4;
inline constexpr int timedBeats = 8;

/** What a hand does to one host parameter. */
struct Move
{
    enum class Kind
    {
        set,   ///< Once.
        rock,  ///< A knob goes to the value and a little way back, over and over: a moving knob costs the most.
        strike ///< A pad is hit on every half beat.
    };

    Kind kind;
    std::string_view parameter;
    float value = 1.0f;
    double beat = 0.0;
};

/** An effect, played in its dearest way. */
struct Effect
{
    std::string_view name;
    std::vector<Move> moves;
    bool needsSamples = false;
};

using Effects = std::vector<Effect>;

Effects isolateEffects();
Effects sceneEffects();
Effects releaseEffects();

/** The roll and the Pitch knob, each by itself. */
Effects pitchedRoll();

/** What can be played together in the K-ZONE: the roll, the drums or the sampler, as they are and pitched. */
std::vector<Effects> kzoneCases();
} // namespace tvl::bench
