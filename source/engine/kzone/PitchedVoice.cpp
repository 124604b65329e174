#include "kzone/PitchedVoice.h"

namespace tvl::KzoneFx
{
MonoBlock nextPitchMix (PitchedVoice& voice, const PitchRequest& request, PitchMode& mode)
{
    constexpr int settlingBlocks = 10;

    if (const float target = request.unpitched ? 1.0f : 0.0f; target != voice.pitchMix.target())
    {
        voice.pitchMix.moveTo (target);
        voice.blocksUntilSettled = settlingBlocks;
    }

    const bool justSettled = voice.blocksUntilSettled > 0 && --voice.blocksUntilSettled == 0;

    if (request.unpitched && voice.blocksUntilSettled == 0)
    {
        // Unheard, the head waits at the playhead, so that the next pitch starts in time.
        voice.head.jumpTo (voice.referencePosition);
        mode = PitchMode::centre;
    }
    else if (justSettled && request.knobSide != PitchMode::centre)
    {
        mode = request.knobSide;
    }

    return voice.pitchMix.nextBlock();
}
} // namespace tvl::KzoneFx
