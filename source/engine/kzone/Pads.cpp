/*
 * Adds four pads to the output, played by the drum kit or by samplers, and swaps the bank or the
 * samples behind a fade. playPads() compares what is wanted with what is in use, starts the
 * fade-out, holds back trigger codes meanwhile, and calls changeSounds() when the fade ends. The
 * held codes reach the new voices in a later block.
 */
#include "kzone/Pads.h"

#include "kzone/Levels.h"

#include <utility>

namespace tvl::KzoneFx
{
namespace
{
/** A release outweighs any hit that waits with it. */
PadCode merged (PadCode earlier, PadCode later)
{
    // Of two waiting hits the later wins, while a release stays until it is handed out.
    return later == PadCode::none || earlier == PadCode::release ? earlier : later;
}

PadCode nextCode (PadCode& held, PadCode arriving, bool holding)
{
    held = merged (held, arriving);
    return holding ? PadCode::none : std::exchange (held, PadCode::none);
}

void changeSounds (PadsState& pads, int bank)
{
    pads.drums.voices = {};
    pads.samplers = {};
    pads.samples = pads.offeredSamples;
    pads.bank = bank;

    // A drum starts from silence by itself, and a fade would blunt its attack.
    if (bank == PadsState::drumBank)
        pads.bankGain.jumpTo (1.0f);
    else
        pads.bankGain.fadeIn();
}

bool playPad (PadsState& pads, int pad, PadCode code, PitchMode& mode, const ParameterMailbox& controls,
              const SlotTempoMailbox& tempos, StereoBlock& out)
{
    if (pads.bank == PadsState::drumBank)
        return drumPad (pads.drums, static_cast<Drum> (pad), code, controls, out);

    return samplerPad (pads.samplers[pad], mode, code, slotOf (pads.samples, tempos, pads.bank - 1, pad), controls,
                       out);
}
} // namespace

void offerSamples (PadsState& pads, const SampleBanks* samples)
{
    // While a sampler plays, the old samples are read until changeSounds() swaps the pointer, so
    // their owner must keep them alive beyond this call.
    pads.offeredSamples = samples;

    if (std::ranges::none_of (pads.samplers, &SamplerPadState::playing))
        pads.samples = samples;
}

void playPads (PadsState& pads, PitchMode& mode, const ParameterMailbox& controls, const SlotTempoMailbox& tempos,
               StereoBlock& out)
{
    const int wantedBank = std::clamp (controls[Word::activeBank], PadsState::drumBank, numBanks);
    const bool changeWanted = wantedBank != pads.bank || pads.offeredSamples != pads.samples;

    if (changeWanted && pads.bankGain.isSteady())
        pads.bankGain.fadeOut();

    // A fade-out once begun runs to its end even if the old bank is chosen again, so codes stay
    // held until then. The bank wanted in its last block is the one loaded.
    const bool holding = changeWanted || pads.bankGain.isFadingOut();
    const auto bankGains = pads.bankGain.nextBlock();
    const float level = padLevel (controls[Word::kzoneLevelVolume]);
    StereoBlock channel;

    for (int pad = 0; pad < numPads; ++pad)
    {
        const auto code = nextCode (pads.heldCodes[pad], controls.get<PadCode> (Word::padTrigger, pad), holding);
        pads.levels[pad].moveTo (controls.isOn (Word::padEnabled, pad) ? level : 0.0f);
        const auto levels = pads.levels[pad].nextBlock();

        // The contents of channel count only when playPad() returns true; the level ramp above
        // moves on either way.
        if (playPad (pads, pad, code, mode, controls, tempos, channel))
            addScaled (out, scaled (channel, bankGains), levels);
    }

    if (pads.bankGain.endBlock())
        changeSounds (pads, wantedBank);
}
} // namespace tvl::KzoneFx
