#pragma once

#include "scene/DryPath.h"
#include "scene/EchoCore.h"
#include "scene/SpiralClipLevel.h"
#include "scene/SpiralDelay.h"
#include "scene/SpiralPitch.h"

namespace tvl
{
struct SpiralState
{
    struct Loop
    {
        int knob = 0; ///< The depth knob, followed one step per block.
        Ramp mix {};
        SpiralDelay delay {};
        Gate fillGate {};

        /** The first repeats are played from the music before the start, until the loop has some of its own. */
        Fade historyShare {};

        SpiralClipLevel clipLevel {};
        BiquadState inputFilter {}, outputFilter {};
        std::array<BiquadState, 2> filters {};
        float outputGain = 0.0f;
    };

    DelayLine line;
    Loop loop;
    SpiralPitchState pitch;
};

namespace SceneFx
{
/** SpiralUp and SpiralDown: a clipped feedback loop whose length follows the depth knob, then Sub2's pitch shift, then
    the echo core. `history` holds the input up to and including this block.
*/
EffectOutput spiral (SpiralState&, EchoCoreState&, const DelayLine& history, const SceneControls&,
                     const StereoBlock& input);
} // namespace SceneFx
} // namespace tvl
