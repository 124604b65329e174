#pragma once

#include "SampleBanks.h"
#include "kzone/PitchedVoice.h"
#include "kzone/SlotReader.h"

namespace tvl
{
/** What a pad would play if it were hit now. */
struct SamplerSlot
{
    std::span<const Frame> audio;

    /** One beat at the sample's own tempo if it is to follow the current one, else 0. */
    int syncedBeatMs = 0;
};

struct SamplerPadState
{
    bool playing = false;

    /** The retrigger or release that will be carried out once the pad has faded to silence. */
    PadCode pending = PadCode::none;

    SlotReader slot;
    int framesLeft = 0;
    Fade gain { 0.0f };
    PitchedVoice voice;
};

namespace KzoneFx
{
/** Banks and pads count from 0. Without samples, every slot is empty. */
SamplerSlot slotOf (const SampleBanks*, const SlotTempoMailbox&, int bank, int pad);

/** Plays a slot once through, pitched in time by the knob. Audio thread; the slot's audio must outlive the playing.

    False, with `out` untouched, while the pad is idle.
*/
bool samplerPad (SamplerPadState&, PitchMode&, PadCode, const SamplerSlot&, const ParameterMailbox& controls,
                 StereoBlock& out);
} // namespace KzoneFx
} // namespace tvl
