#pragma once

#include "dsp/Ramp.h"
#include "kzone/Clap.h"
#include "kzone/Hihat.h"
#include "kzone/Kick.h"
#include "kzone/Snare.h"

namespace tvl
{
/** In the order of their pads. */
enum class Drum
{
    kick,
    snare,
    clap,
    hihat
};

/** The life of a drum, whichever it is. One that is hit again fades out first, so every hit sounds the same. */
struct DrumVoice
{
    enum class Phase
    {
        idle,
        sounding,
        restarting,
        stopping
    };

    Phase phase = Phase::idle;
    Fade fade;
    float gain = 1.0f;
};

struct DrumKit
{
    std::array<DrumVoice, numPads> voices;

    KickState kick { DrumOptions {} };
    SnareState snare { DrumOptions {} };
    ClapState clap { DrumOptions {} };
    HihatState hihat { DrumOptions {} };
};

namespace KzoneFx
{
/** One block of one drum. Its options are read when it is hit; the pitch knob is live. Audio thread.

    False, with `out` untouched, while the drum is idle.
*/
bool drumPad (DrumKit&, Drum, PadCode, const ParameterMailbox& controls, StereoBlock& out);
} // namespace KzoneFx
} // namespace tvl
