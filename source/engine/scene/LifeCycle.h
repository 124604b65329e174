#pragma once

#include "dsp/Ramp.h"
#include "scene/SceneControls.h"

namespace tvl
{
/** What every Scene effect goes through: it starts and fades in; it stops listening when it is switched off; and when
    an option changes that it cannot follow as it runs, it fades out and starts again.
*/
struct LifeCycle
{
    bool restart = true;
    SceneOptions activeOptions;
    Fade wet;
    Gate inputFade;
};

namespace SceneFx
{
/** Moves on by one block, and fills in the controls' `starting`, `options`, `inputFade` and `wet`. */
void advance (LifeCycle&, SceneControls&);
} // namespace SceneFx
} // namespace tvl
