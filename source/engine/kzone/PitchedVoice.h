#pragma once

#include "dsp/Ramp.h"
#include "kzone/PitchLaw.h"

namespace tvl
{
/** A playhead that always keeps time, and a variable-speed head beside it that the pitch knob fades in. The roll and
    each sampler pad play through one. Audio thread.
*/
struct PitchedVoice
{
    /** Only in silence: both heads move at once. */
    void jumpTo (int position)
    {
        referencePosition = position;
        head = { position };
    }

    int referencePosition = 0;
    VarispeedVoice head;

    /** 1 is the playhead alone, untouched by interpolation or filter; 0 is the variable-speed head alone. */
    Ramp pitchMix { 1.0f };
    int blocksUntilSettled = 0;
};

namespace KzoneFx
{
/** Playback starts one frame in, so that a slow head has a frame behind it. */
inline constexpr int firstFrame = 1;

inline constexpr VarispeedControl splices {
    .thresholdSlow = 736, .jumpSlow = 736, .thresholdFast = 672, .jumpFast = 672, .spliceLength = 28 * halfBlockFrames
};

/** Follows the request for one block, and returns the share of the unpitched signal in each frame. */
MonoBlock nextPitchMix (PitchedVoice&, const PitchRequest&, PitchMode&);

/** The playhead reads `source`, and the variable-speed head `pitchedSource`: the same audio, at the same positions. */
StereoBlock playPitched (PitchedVoice& voice, const FrameSource auto& source, const FrameSource auto& pitchedSource,
                         const PitchRequest& request, PitchMode& mode)
{
    const int start = voice.referencePosition;
    StereoBlock block;

    for (int half = 0; half < 2; ++half)
    {
        voice.referencePosition += halfBlockFrames;
        readVarispeed (voice.head, pitchedSource, voice.referencePosition, request.rate, splices, halfOf (block, half));
    }

    const auto mix = nextPitchMix (voice, request, mode);

    for (int i = 0; i < blockFrames; ++i)
        block[i] = crossfade (block[i], source[start + i], mix[i]);

    return block;
}
} // namespace KzoneFx
} // namespace tvl
