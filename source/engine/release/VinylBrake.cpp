#include "release/VinylBrake.h"

#include "dsp/OptionRows.h"

namespace tvl::ReleaseFx
{
namespace
{
constexpr std::array brakeBeats { 0.125f, 0.5f, 0.75f, 1.0f, 2.0f, 4.0f, 8.0f, 12.0f, 16.0f };

/** Below this speed the platter coasts, for about 0.6 s. Only the shortest brake stops dead. */
constexpr float coastingSpeed = 0.125f;
constexpr float coastingRate = 4.2874244e-6f;

/** The speed lost in each frame. */
float brakeRate (float speed, const ReleaseControls& controls)
{
    if (! controls.pulled)
        return 0.0f;

    const float beats = pick (brakeBeats, controls.areaOption());

    if (beats != brakeBeats.front() && speed < coastingSpeed)
        return coastingRate;

    const auto beatFrames = static_cast<float> (std::min (controls.beatMs, longestBeatMs) * framesPerMs);
    return 1.0f / std::max (beatFrames * beats, 1.0f);
}

/** A pickup gives less as the groove slows, and nothing just before it stands. */
float gainAt (float speed)
{
    if (speed <= coastingSpeed)
        return std::clamp (12.5f * speed - 0.125f, 0.0f, 0.5f);

    return std::min (0.5714286f * speed + 0.42857143f, 1.0f);
}
} // namespace

void engage (VinylBrakeState& state, ReleaseTape& tape)
{
    state = {};
    tape.rewind();
}

StereoBlock vinylBrake (VinylBrakeState& state, const ReleaseControls& controls, ReleaseTape& tape,
                        const StereoBlock& bus)
{
    if (state.recording)
    {
        tape.push (bus);
        state.recording = tape.head() != 0;
    }

    const float rate = brakeRate (state.speed, controls);
    StereoBlock out;

    for (auto& frame : out)
    {
        const auto groove = crossfade (tape[state.readPosition], tape[state.readPosition + 1], state.fraction);
        frame = state.filter.process (groove, state.speed) * gainAt (state.speed);

        if ((state.fraction += state.speed) >= 1.0f)
        {
            state.fraction -= 1.0f;
            ++state.readPosition;
        }

        state.speed = std::max (state.speed - rate, 0.0f);
    }

    return out;
}
} // namespace tvl::ReleaseFx
