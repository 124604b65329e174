/*
 * Plays the drums, each with a voice that handles hits and stops and a state that makes the sound.
 * A pad code moves the voice through its phases. When that leads to a strike, the options are read
 * from the mailbox and the sound's state is built afresh. The block is then synthesised, scaled
 * and faded, until the voice falls idle.
 */
#include "kzone/DrumKit.h"

namespace tvl::KzoneFx
{
namespace
{
using Phase = DrumVoice::Phase;

constexpr float outputScale = 6.9137316f; // +16.8 dB
constexpr float inaudible = 1.0e-9f;

/** The order of each drum's words in the mailbox. */
enum class Option
{
    gain,
    decay,
    envelope,
    count
};

int optionOf (const ParameterMailbox& controls, Drum drum, Option option)
{
    // Each drum has three words in a row, so the clap's decay is at 2 * 3 + 1 = 7.
    return controls.get (Word::drumOptions,
                         static_cast<int> (drum) * static_cast<int> (Option::count) + static_cast<int> (option));
}

/** From +3 dB down to -3 dB. */
float gainOf (int option)
{
    constexpr std::array gains { 1.4125376f, 1.2589254f, 1.1220185f, 1.0f, 0.89125091f, 0.79432821f, 0.70794576f };
    // Option 3 is unity, and so is a number outside the table.
    return option >= 0 && option < std::ssize (gains) ? gains[option] : 1.0f;
}

/** True when the drum is to be struck in this block. */
bool voiceTrigger (DrumVoice& voice, PadCode code)
{
    if (voice.phase == Phase::idle)
        return code == PadCode::start;

    // A release overrides a restart that is still waiting. A start that comes while the voice is
    // stopping doesn't change its phase.
    if (code == PadCode::release)
        voice.phase = Phase::stopping;
    else if (code == PadCode::start && voice.phase == Phase::sounding)
        voice.phase = Phase::restarting;

    if (voice.phase == Phase::sounding)
        return false;

    // The fade out is asked for until it reaches zero. After that a stopping voice goes idle and a
    // restarting one is struck, so the old sound is silent before its state is replaced.
    if (voice.fade.value() > 0.0f)
        voice.fade.fadeOut();
    else if (voice.phase == Phase::stopping)
        voice.phase = Phase::idle;
    else
        return true;

    return false;
}

template <typename Hit>
bool play (DrumVoice& voice, Hit& hit, void (*synthesise) (Hit&, PitchKnob, StereoBlock&), Drum drum, PadCode code,
           const ParameterMailbox& controls, StereoBlock& out)
{
    if (voiceTrigger (voice, code))
    {
        // The fade has to be renewed at 1, or a restarted drum would stay at the zero where its
        // fade out ended.
        voice = { Phase::sounding, Fade (1.0f), outputScale * gainOf (optionOf (controls, drum, Option::gain)) };
        hit = Hit ({ .decay = static_cast<DrumDecay> (optionOf (controls, drum, Option::decay)),
                     .gated = optionOf (controls, drum, Option::envelope) != 0 });
    }

    if (voice.phase == Phase::idle)
        return false;

    synthesise (hit, PitchKnob (controls), out);

    for (auto& frame : out)
        frame *= voice.gain * voice.fade.next();

    voice.fade.endBlock();

    // A quiet last frame may be no more than a zero crossing, so the voice ends only if the
    // envelope is over as well.
    if (voice.phase == Phase::sounding && hit.hasDecayed() && out.back().peak() < inaudible)
        voice.phase = Phase::idle;

    return true;
}
} // namespace

bool drumPad (DrumKit& kit, Drum drum, PadCode code, const ParameterMailbox& controls, StereoBlock& out)
{
    auto& voice = kit.voices[static_cast<std::size_t> (drum)];

    switch (drum)
    {
        case Drum::kick: return play (voice, kit.kick, kickVoice, drum, code, controls, out);
        case Drum::snare: return play (voice, kit.snare, snareVoice, drum, code, controls, out);
        case Drum::clap: return play (voice, kit.clap, clapVoice, drum, code, controls, out);
        case Drum::hihat: return play (voice, kit.hihat, hihatVoice, drum, code, controls, out);
    }

    return false;
}
} // namespace tvl::KzoneFx
