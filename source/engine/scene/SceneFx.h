#pragma once

#include "scene/CrushEcho.h"
#include "scene/Echo.h"
#include "scene/HpfLpfEcho.h"
#include "scene/LifeCycle.h"
#include "scene/Noise.h"
#include "scene/Reverb.h"
#include "scene/Spiral.h"

namespace tvl
{
/** Which effect runs. Replaced, or cut by the release lever, it fades out; switched off, it rings out. */
struct SceneSelection
{
    SceneEffect current = SceneEffect::none;
    bool ringingOut = false;
    Ramp wet;

    /** The running effect's options: the mailbox holds the next effect's as soon as that is requested. */
    SceneOptions options;

    SceneEffect previousRequest = SceneEffect::none;
    SceneEffect previousCurrent = SceneEffect::none;
};

/** Ten effects on one depth knob and two sub-parameters; one runs at a time. Audio thread only. */
struct SceneState
{
    SceneSelection selection;
    LifeCycle lifeCycle;
    DryPath dry;

    /** The input of the last seconds, kept whatever runs, so that a spiral has something to repeat at once. */
    DelayLine history;
    EchoCoreState echoCore;

    FilterEchoState bpfEcho;
    HpfLpfEchoState hpfLpfEcho;
    CrushEchoState crushEcho;
    EchoState echo;
    NoiseState noise;
    ReverbState reverb;
    SpiralState spiral;
};

namespace SceneFx
{
/** Ends whatever sounds. An effect that is still requested starts afresh. */
void reset (SceneState&);

void process (SceneState&, const ParameterMailbox&, const SideChain&, StereoBlock& bus);
} // namespace SceneFx
} // namespace tvl
