/*
 * Records the input on a tape and plays either the live input or a stretch of that tape. Each
 * block takes in the trigger code, records, plays, and lastly carries out a waiting code if the
 * gain has just faded out. A start or an anchor acts from takeCode() instead, the start only once
 * the gain is zero. Each landing sets both the voice's position and loopStart, so a later loop
 * returns to the last place landed on.
 */
#include "kzone/Roll.h"

#include <utility>

namespace tvl::KzoneFx
{
namespace
{
constexpr int tapeFrames = decltype (RollTape::recording)::size;

/** Left alone, the roll jumps back after this long, or where a fade and a fast head's lead still fit on the tape. */
constexpr int longestRunFrames = 576863;
constexpr int lastSafePosition = tapeFrames - 2048;

/** Closer than this to the newest frame, a fast head would overtake the recording. */
constexpr int liveMarginFrames = 720;

void land (RollState& roll, int position)
{
    roll.loopStart = position;
    roll.voice.jumpTo (position);
}

// Goes back to the first frame without waiting for a fade, and drops any waiting code. The
// recording and elapsedFrames run on.
void anchor (RollState& roll)
{
    land (roll, firstFrame);
    roll.pending = RollCode::none;

    if (! roll.playing)
        roll.gain.fadeInFromSilence();

    roll.playing = true;
}

void start (RollState& roll, RollTape& tape, PitchMode& mode, const ParameterMailbox& controls)
{
    tape.recording.rewind();
    tape.recordedFrames = 0;
    // This must be read before the roll is reset below. It sets how far back in the history the
    // recording begins: each block that a start has waited moves it one block earlier.
    tape.lateFrames = roll.overdueFrames;

    mode = sideOf (PitchKnob (controls));
    roll = {};
    roll.bypass = true;
    anchor (roll);
}

void takeCode (RollState& roll, RollTape& tape, PitchMode& mode, const ParameterMailbox& controls)
{
    const auto code = controls.get<RollCode> (Word::rollTrigger);

    if (code == RollCode::start)
    {
        roll.pending = code;
        roll.overdueFrames = controls.isOn (Word::lateStart) ? controls[Word::lateOffsetMs] * framesPerMs : 0;
    }

    // A start that meets the last roll still fading lets it finish, and makes up the time from the history.
    if (roll.pending == RollCode::start && roll.gain.value() == 0.0f)
        start (roll, tape, mode, controls);

    switch (code)
    {
        case RollCode::anchor: anchor (roll); break;

        case RollCode::jumpToOffset:
        case RollCode::catchUpOffset: roll.stepOffsetMs = controls[Word::triggerDelayMs]; [[fallthrough]];
        case RollCode::restart:
        case RollCode::recapture:
        case RollCode::release:
        case RollCode::loop:
        case RollCode::catchUp: roll.pending = code; break;

        default: break;
    }
}

void record (RollTape& tape)
{
    // The test for equality works because the tape is a whole number of blocks long.
    if (tape.recordedFrames == tapeFrames)
        return;

    tape.recording.push (tape.history.delayedBy (blockFrames + tape.lateFrames));
    tape.recordedFrames += blockFrames;
}

bool isRunningOut (const RollState& roll)
{
    // The second test matters after a jump well into the tape: from 200000 the roll reaches 653312
    // after 453312 frames, before the time limit.
    return roll.elapsedFrames > longestRunFrames || roll.voice.referencePosition > lastSafePosition;
}

void jumpToOffset (RollState& roll, int recordedFrames)
{
    const int position = firstFrame + std::max (roll.stepOffsetMs, 0) * framesPerMs;

    // With 10000 frames recorded, a landing from 9280 on becomes live input and the voice moves to
    // 10000, level with the recording; a landing at 9000 plays the tape.
    roll.bypass = position >= recordedFrames - liveMarginFrames;
    roll.elapsedFrames = 0;
    land (roll, roll.bypass ? recordedFrames : position);
}

void catchUp (RollState& roll, int offsetMs, int recordedFrames)
{
    // Loops leave elapsedFrames running, so this is where the roll would be had it not looped. If
    // nothing has reset it since the start, it equals recordedFrames and, with no offset, the roll
    // goes live.
    const int position = std::max (roll.elapsedFrames + offsetMs * framesPerMs, firstFrame);

    roll.bypass = position >= recordedFrames;
    land (roll, position);
}

void carryOutPendingCode (RollState& roll, int recordedFrames)
{
    roll.bypass = false;
    roll.gain.fadeIn();

    switch (std::exchange (roll.pending, RollCode::none))
    {
        case RollCode::restart:
            roll.elapsedFrames = 0;
            land (roll, firstFrame);
            break;

        case RollCode::release:
            roll.elapsedFrames = 0;
            roll.playing = false;
            break;

        case RollCode::start:
        // Both leave a start pending, which takeCode() turns into a new recording once the gain
        // reads zero.
        case RollCode::recapture: roll.pending = RollCode::start; break;
        case RollCode::jumpToOffset: jumpToOffset (roll, recordedFrames); break;
        case RollCode::loop: land (roll, roll.loopStart); break;
        case RollCode::catchUp: catchUp (roll, 0, recordedFrames); break;
        case RollCode::catchUpOffset: catchUp (roll, roll.stepOffsetMs, recordedFrames); break;
        default: break;
    }
}
} // namespace

bool rollAndPitch (RollState& roll, RollTape& tape, PitchMode& mode, const ParameterMailbox& controls,
                   const StereoBlock& in, StereoBlock& out)
{
    tape.history.push (in);
    takeCode (roll, tape, mode, controls);
    roll.playedLive = roll.playing && roll.bypass;

    if (! roll.playing)
        return false;

    // Recording comes before playback, because a voice level with the end of the tape reads the
    // frames just added.
    record (tape);

    if (roll.pending == RollCode::none && isRunningOut (roll))
        roll.pending = RollCode::restart;

    // A code that arrives during a fade-in waits for it to finish.
    if (roll.pending != RollCode::none && roll.gain.isSteady())
        roll.gain.fadeOut();

    auto request = pitchRequest (PitchKnob (controls), mode);
    request.unpitched = request.unpitched || controls.isOn (Word::rollWindow);

    const auto repeat = playPitched (roll.voice, tape.recording, tape.recording, request, mode);
    out = scaled (roll.bypass ? in : repeat, roll.gain.nextBlock());
    roll.elapsedFrames += blockFrames;
    roll.overdueFrames = roll.pending == RollCode::start ? roll.overdueFrames + blockFrames : 0;

    if (roll.gain.endBlock())
        carryOutPendingCode (roll, tape.recordedFrames);

    return true;
}
} // namespace tvl::KzoneFx
