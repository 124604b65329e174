#pragma once

#include "ParameterMailbox.h"
#include "dsp/Block.h"

namespace tvl
{
inline constexpr int numEchoTaps = 4;

enum class ModulationShape
{
    triangle,
    saw,
    square,
    random,
    sideChain
};

/** One effect's row of the customization table. Each effect says what the numbers select. */
struct SceneOptions
{
    int center = 0; ///< The character of the depth knob: filter range, feedback, crush depth, room or spiral type.
    std::array<int, numEchoTaps> sub1Times {};
    int sub1Feedback = 0;
    int sub1Lower = 0; ///< The limits of the echoes' band, or of the noise's gain.
    int sub1Upper = 0;
    bool sub2SetsResonance = false;
    ModulationShape sub2Shape = ModulationShape::triangle;
    int sub2Resonance = 0;
    int sub2Type = 0; ///< The filter or pitch type.

    bool operator== (const SceneOptions&) const = default;
};

/** The bass of the music, which the side-chain modulation pumps to. */
struct SideChain
{
    MonoBlock envelope {};
    float level = 0.0f;
};

/** Everything that steers the running effect through one block. */
struct SceneControls
{
    SceneEffect effect = SceneEffect::none;
    SceneEffect request = SceneEffect::none;
    bool requestIsFresh = false; ///< One block ago no effect was requested.
    bool starting = false;       ///< The effect forgets its past and begins anew in this block.
    bool ringingOut = false;     ///< Switched off: nothing new enters, but what is inside sounds on.

    int sceneVolume = 0;
    int sub1Volume = 0;
    int sub2Volume = 0;
    int beatMs = 0;

    SceneOptions options {};     ///< As the effect took them at its start.
    SceneOptions liveOptions {}; ///< As they are now, for those that an effect follows without a restart.
    SideChain sideChain {};

    MonoBlock inputFade {}; ///< The gain of what enters the effect.
    MonoBlock wet {};       ///< The gain of what leaves it.
};
} // namespace tvl
