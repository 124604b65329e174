/*
 * Plays recorded sound backwards at a speed that climbs to a peak and then falls to zero, after
 * which it returns silence until engaged again. A call to engage marks the end of the history and
 * rewinds the tape. Each block then copies older history to the tape, reads from it at framesBack,
 * and moves on by the current speed. The tape holds the newest frame first, so moving up it means
 * going back in time.
 */
#include "release/BackSpin.h"

#include "dsp/OptionRows.h"

namespace tvl::ReleaseFx
{
namespace
{
using Motion = BackSpinState::Motion;

// Each entry must be greater than throwBeats, since braking divides by the difference: 0.5 leaves
// 0.18 beats.
constexpr std::array spinBeats { 0.5f, 0.75f, 1.0f, 2.0f, 4.0f, 8.0f, 12.0f, 16.0f, 32.0f };

constexpr int topSpeed = 8;
constexpr float throwBeats = 0.32f;
constexpr int loopBeats = 2;

/** Below this speed the platter coasts, for about 0.19 s. */
constexpr float coastingSpeed = 0.28235295f;
constexpr float coastingRate = 3.1609245e-5f;

int beatFrames (const ReleaseControls& controls)
{
    // The lower bound keeps the divisions by the beat finite, and the upper one keeps the loop
    // within what saveHistory puts on the tape.
    return std::clamp (controls.beatMs, 1, longestBeatMs) * framesPerMs;
}

/** The history goes on being overwritten, so it is saved on the tape, newest first and just ahead of the spin. */
void saveHistory (const BackSpinState& state, const ReleaseHistory& history, ReleaseTape& tape)
{
    constexpr int overshootFrames = 4 * topSpeed * blockFrames;
    constexpr int neededFrames = loopBeats * longestBeatMs * framesPerMs + overshootFrames;

    // Nine blocks per call outpace a reader that crosses about eight at top speed, so it does not
    // run off the saved part.
    for (int i = 0; i <= topSpeed && tape.head() < neededFrames; ++i)
    {
        auto block = history.blockAt (state.historyEnd - tape.head() - blockFrames);
        std::ranges::reverse (block);
        tape.push (block);
    }
}

/** A pickup gives more the faster the groove runs. */
float gainAt (float speed)
{
    // The pieces must meet, or the level would jump: here both sides give about 0.632, and at
    // speed 1 both give 1.
    if (speed < 0.28348485f)
        return 18.1651513899117f * speed * speed * (1.0f - 2.0f * speed);

    if (const float lack = 1.0f - speed; lack > 0.0f)
        return 1.0f - lack * lack * lack;

    return 0.02f * speed + 0.98f;
}

Frame readAndMoveBack (BackSpinState& state, const ReleaseTape& tape)
{
    const auto here = state.framesBack > 0 ? tape[state.framesBack - 1] : Frame {};
    const auto frame = crossfade (here, tape[state.framesBack], state.carry);

    const auto wholeFrames = static_cast<int> (state.speed);
    state.framesBack += wholeFrames;

    // At speed 2.75 a carry of 0.5 becomes 1.25, so the reader moves three frames and keeps 0.25.
    if ((state.carry += state.speed - static_cast<float> (wholeFrames)) >= 1.0f)
    {
        state.carry -= 1.0f;
        ++state.framesBack;
    }

    return frame;
}

void changeSpeed (BackSpinState& state, float acceleration, float braking)
{
    if (state.motion == Motion::accelerating)
    {
        if ((state.speed += acceleration) >= topSpeed)
            state.motion = Motion::braking;
    }
    else if ((state.speed -= state.speed <= coastingSpeed ? coastingRate : braking) < 0.0f)
    {
        state.speed = 0.0f;
        state.motion = Motion::stopped;
    }
}
} // namespace

void engage (BackSpinState& state, const ReleaseHistory& history, ReleaseTape& tape)
{
    state = {};
    state.historyEnd = history.head();
    tape.rewind();
}

StereoBlock backSpin (BackSpinState& state, const ReleaseControls& controls, const ReleaseHistory& history,
                      ReleaseTape& tape)
{
    if (state.motion == Motion::stopped)
        return {};

    saveHistory (state, history, tape);

    const auto beat = static_cast<float> (beatFrames (controls));
    const float acceleration = topSpeed / (beat * throwBeats);
    const float braking = topSpeed / (beat * (pick (spinBeats, controls.areaOption()) - throwBeats));

    const bool atLoopEnd = state.framesBack > loopBeats * beatFrames (controls) - rampBlocks * blockFrames;
    state.gate.moveTo (atLoopEnd ? 0.0f : 1.0f, 1);

    StereoBlock out;

    for (auto& frame : out)
    {
        const float gain = gainAt (state.speed);
        const auto groove = readAndMoveBack (state, tape) * gain;
        changeSpeed (state, acceleration, braking);
        frame = state.filter.process (groove, state.speed);
    }

    scale (out, state.gate.nextBlock());

    // The jump waits until the closing gate has been applied to this block. The next block opens
    // the gate again on the newest frame.
    if (atLoopEnd)
        state.framesBack = 0;

    return out;
}
} // namespace tvl::ReleaseFx
