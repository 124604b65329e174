#pragma once

#include "kzone/PitchedVoice.h"

namespace tvl
{
/** What the roll has to play from. */
struct RollTape
{
    /** The last 1.4 s of input, so that a roll that is started late can still begin on its beat. */
    StereoRing<65536> history;

    /** 13.65 s, filled once from each start. */
    StereoRing<655360> recording;
    int recordedFrames = 0;
    int lateFrames = 0;
};

struct RollState
{
    bool playing = false;

    /** The input is passed on in place of the recording: before the first repeat, and after catching up with it. */
    bool bypass = false;

    /** The block just played was the live input. */
    bool playedLive = false;

    /** The code that will be carried out once the roll has faded to silence. */
    RollCode pending = RollCode::none;
    int stepOffsetMs = 0;

    /** How long ago the recording of a pending start should have begun. */
    int overdueFrames = 0;

    int loopStart = 0;
    int elapsedFrames = 0;
    Fade gain { 0.0f };
    PitchedVoice voice;
};

namespace KzoneFx
{
/** The beat roll: records the input from its start and jumps about in the recording as the trigger codes say, with a
    short dip to silence around each jump. Audio thread, every block.

    False, with `out` untouched, while the roll is idle.
*/
bool rollAndPitch (RollState&, RollTape&, PitchMode&, const ParameterMailbox& controls, const StereoBlock& in,
                   StereoBlock& out);
} // namespace KzoneFx
} // namespace tvl
