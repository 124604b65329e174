#include "kzone/SamplerPad.h"

namespace tvl::KzoneFx
{
namespace
{
/** A shorter beat means that the sample has no tempo. */
constexpr int shortestBeatMs = 10;

/** Cues the slot from its top. A synced one keeps the tempo of this moment until it is cued again. */
void samplerSlotUpdate (SamplerPadState& pad, const SamplerSlot& slot, int beatMs)
{
    const bool synced = slot.syncedBeatMs > 0 && beatMs > 0;

    pad.slot = SlotReader (slot.audio, synced ? static_cast<double> (slot.syncedBeatMs) / beatMs : 1.0);
    // A synced loop fades out on its own last frames as well: one that stops mid-note would click if played to its end.
    pad.framesLeft = pad.slot.length();
    pad.voice.jumpTo (synced ? 0 : firstFrame);
    pad.pending = PadCode::none;
    pad.gain.fadeInFromSilence();
}

void start (SamplerPadState& pad, PitchMode& mode, const SamplerSlot& slot, const ParameterMailbox& controls)
{
    mode = sideOf (PitchKnob (controls));

    pad = {};
    pad.playing = true;
    pad.voice.pitchMix.jumpTo (mode == PitchMode::centre ? 1.0f : 0.0f);
    samplerSlotUpdate (pad, slot, controls[Word::beatMs]);
}

float endingGain (int framesLeft)
{
    return std::clamp (static_cast<float> (framesLeft) * rampStep, 0.0f, 1.0f);
}

/** A fast head reaches the end of the slot before the playhead's last fade, so it gets a fade of its own. */
struct TaperedSlot
{
    Frame operator[] (int position) const { return slot[position] * endingGain (length - position); }

    const SlotReader& slot;
    int length = slot.length();
};

/** Reaches silence on the slot's last frame, wherever in a block that falls. */
MonoBlock nextEnding (SamplerPadState& pad)
{
    MonoBlock gains;

    for (auto& gain : gains)
        gain = endingGain (--pad.framesLeft);

    return gains;
}
} // namespace

SamplerSlot slotOf (const SampleBanks* samples, const SlotTempoMailbox& tempos, int bank, int pad)
{
    if (samples == nullptr)
        return {};

    const int index = SampleBanks::slotIndex (bank, pad);
    const int beatMs = tempos.get (SlotWord::slotBeatMs, index);
    const bool synced = pad == 0 && tempos.isOn (SlotWord::bankSync, bank) && beatMs >= shortestBeatMs;

    return { samples->slots[index], synced ? beatMs : 0 };
}

bool samplerPad (SamplerPadState& pad, PitchMode& mode, PadCode code, const SamplerSlot& slot,
                 const ParameterMailbox& controls, StereoBlock& out)
{
    if (code == PadCode::start && ! pad.playing)
        start (pad, mode, slot, controls);
    else if (code == PadCode::start || code == PadCode::retrigger)
        pad.pending = PadCode::retrigger;
    else if (code == PadCode::release)
        pad.pending = PadCode::release;

    if (! pad.playing)
        return false;

    if (pad.pending != PadCode::none && pad.gain.isSteady())
        pad.gain.fadeOut();

    out = playPitched (pad.voice, pad.slot, TaperedSlot { pad.slot }, pitchRequest (PitchKnob (controls), mode), mode);
    scale (out, pad.gain.nextBlock());
    scale (out, nextEnding (pad));

    if (pad.gain.endBlock() || pad.framesLeft <= 0)
    {
        if (pad.pending == PadCode::retrigger)
            samplerSlotUpdate (pad, slot, controls[Word::beatMs]);
        else
            pad = {};
    }

    return true;
}
} // namespace tvl::KzoneFx
