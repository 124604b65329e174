/*
 * Runs a feedback delay on the tape: each block reads what was pushed latchedMs ago, scales it,
 * adds the part of the bus that is still being captured, and both pushes and returns the sum. A
 * call to engage must come first, as it latches the length and the capturing area and restarts the
 * frame count. Later changes of length close lengthGate before they are latched.
 */
#include "release/ReleaseEcho.h"

#include "dsp/OptionRows.h"

namespace tvl::ReleaseFx
{
namespace
{
constexpr std::array echoBeats { 0.0625f, 0.125f, 0.25f, 0.5f, 0.75f, 1.0f, 2.0f, 4.0f, 8.0f };

/** All but endless, and decaying. */
constexpr std::array feedbacks { 0.999f, 0.7f };

int echoLengthMs (const ReleaseControls& controls)
{
    constexpr int shortestBeatMs = 64, lengthAtRestMs = 500;

    if (! controls.pulled)
        return lengthAtRestMs;

    return static_cast<int> (static_cast<float> (std::max (controls.beatMs, shortestBeatMs))
                             * pick (echoBeats, controls.areaOption()));
}

// Every area's gate advances, even though one at most is used, so that a newly latched area finds
// its gate in step with the time since the pull. Without a captured area the gains stay zero and
// nothing new enters the loop.
MonoBlock nextCaptureGains (ReleaseEchoState& state)
{
    MonoBlock gains {};

    for (int index = 0; index < numLeverAreas; ++index)
    {
        auto& area = state.areas[index];
        const auto levels = area.gate.nextBlock (state.framesSinceEngaged < area.captureFrames);

        if (index == state.capturedArea)
            gains = levels;
    }

    return gains;
}

/** Whatever the tape held before the lever was pulled stays unheard. */
StereoBlock readRepeats (const ReleaseEchoState& state, const ReleaseTape& tape)
{
    const int delayFrames = state.latchedMs * framesPerMs;
    auto repeats = tape.delayedBy (delayFrames);
    // With a delay of 1000 frames and 990 since the pull, the first 10 frames are blanked.
    std::fill_n (repeats.begin(), std::clamp (delayFrames - state.framesSinceEngaged, 0, blockFrames), Frame {});
    return repeats;
}
} // namespace

void engage (ReleaseEchoState& state, const ReleaseControls& controls)
{
    for (auto& area : state.areas)
        area.gate.jumpTo (1.0f);

    state.capturedArea = controls.area;
    state.latchedMs = echoLengthMs (controls);
    state.framesSinceEngaged = 0;
    state.lengthGate.jumpTo (1.0f);
}

StereoBlock echo (ReleaseEchoState& state, const ReleaseControls& controls, ReleaseTape& tape, const StereoBlock& bus)
{
    const int lengthMs = echoLengthMs (controls);

    if (controls.pulled)
    {
        // The capture starts to fade early enough to be gone when its own start comes round.
        state.areas[controls.area].captureFrames = lengthMs * framesPerMs - rampBlocks * blockFrames;
        state.feedback.moveTo (pick (feedbacks, controls.feedbackOption), 1);
    }

    const auto gain = state.gain.nextBlock (controls.pulled);
    const auto lengthGate = state.lengthGate.nextBlock (lengthMs == state.latchedMs);
    const auto capture = nextCaptureGains (state);
    const auto feedback = state.feedback.nextBlock();
    auto loop = readRepeats (state, tape);

    // The gates scale the sum before it is pushed, so a shut gate also puts silence on the tape.
    for (int i = 0; i < blockFrames; ++i)
        loop[i] = (feedback[i] * loop[i] + gain[i] * capture[i] * bus[i]) * (lengthGate[i] * gain[i]);

    tape.push (loop);
    // The cap prevents overflow. By then the whole tape dates from after the pull, so nothing
    // needs blanking.
    state.framesSinceEngaged = std::min (state.framesSinceEngaged + blockFrames, ReleaseTape::size);

    // Take a new length in silence, so the jump along the tape never clicks.
    if (state.lengthGate.isShut())
    {
        state.latchedMs = lengthMs;
        state.capturedArea = controls.pulled ? std::optional (controls.area) : std::nullopt;
    }

    return loop;
}
} // namespace tvl::ReleaseFx
