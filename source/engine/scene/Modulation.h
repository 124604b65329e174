#pragma once

#include "dsp/NoiseSource.h"
#include "dsp/Ramp.h"
#include "scene/SceneControls.h"
#include "scene/Triangle.h"

namespace tvl
{
/** Sub2's modulation: an oscillator from 5 to 50 Hz in four shapes, or an envelope that pumps with the bass. */
struct ModulationState
{
    struct Square
    {
        float value = 0.0f;
        int framesIntoCycle = 0;
    };

    struct Random
    {
        NoiseSource source { 0x123456, 0xFEDCBA };
        float value = 0.0f, target = 0.0f, step = 0.0f;
        int glideFramesLeft = 0;
        int framesSinceDraw = 0;
    };

    struct Follower
    {
        Ramp level { 0.05f };
        float peak = 0.0f;
        float envelope = 1.0f;
    };

    /** Sub2 counted from its last step that is off, and followed one step per frame. */
    int knob = 0;
    MonoBlock output {};

    Triangle triangle {};
    Square square {};
    Random random {};
    Follower follower {};
};

namespace SceneFx
{
/** Fills the state's `output`. It stays silent while Sub2 sets the resonance, and stands still once the effect is no
    longer the requested one.
*/
void modulationSource (ModulationState&, const SceneControls&);
} // namespace SceneFx
} // namespace tvl
