#pragma once

#include "dsp/Ramp.h"
#include "scene/DryPath.h"
#include "scene/ReverbNetwork.h"
#include "scene/SceneControls.h"

namespace tvl
{
struct ReverbState
{
    struct Input
    {
        int knob = 0; ///< The depth knob, followed one step per block.
        Ramp mix;
        BiquadState preFilter {};
        FirstOrderState lowPass {}, highPass {};
    };

    /** The room follows the knobs one step per glide. */
    struct Steering
    {
        int sizeKnob = 0;
        int sizeNext = 0;
        int sub1Knob = 0;
        int glideBlocks = 60; ///< Shortens with every step, so that the first slide of the pitch gathers pace.
        Ramp level {};
    };

    struct Tone
    {
        int filterType = 0;
        int knob = 0; ///< Sub2, followed one step per block.
        std::array<BiquadState, 2> filter {};
        Fade fade {};
    };

    Input input;
    Steering steering;
    ReverbNetwork network;
    Tone tone;
};

namespace SceneFx
{
/** ReverbUp and ReverbDown: the depth knob sets the room's size, Sub1 the reverb time and Sub2 the tone. */
EffectOutput reverb (ReverbState&, const SceneControls&, const StereoBlock& input);
} // namespace SceneFx
} // namespace tvl
