/*
 * Decides for each block whether an effect starts, which options it runs with, and how far its
 * input and its wet signal are faded. A change in the held options fades the wet signal out; the
 * end of that fade sets restart, which the next call acts on.
 */
#include "scene/LifeCycle.h"

#include "scene/EchoCore.h"

namespace tvl::SceneFx
{
namespace
{
/** The options that hold from an effect's start to its next. Those it does not offer have fixed values. */
SceneOptions optionsHeldBy (SceneEffect effect, SceneOptions options)
{
    switch (effect)
    {
        case SceneEffect::bpfEcho:
        case SceneEffect::hpfEcho:
        case SceneEffect::lpfEcho:
        case SceneEffect::noise:
            // Clearing the times keeps a change of them from forcing a restart; the echo core
            // follows them as it runs.
            options.sub1Times = {};
            options.sub2Type = 0;
            return options;

        case SceneEffect::crushEcho:
            return { .center = options.center,
                     .sub1Feedback = options.sub1Feedback,
                     .sub1Upper = noUpperBandLimit,
                     .sub2Shape = options.sub2Shape };

        case SceneEffect::spiralUp:
        case SceneEffect::spiralDown: return { .center = options.center, .sub2Type = options.sub2Type };

        case SceneEffect::reverbUp:
        case SceneEffect::reverbDown: return { .center = options.center, .sub1Times = { options.sub1Times[0] } };

        case SceneEffect::echo:
        case SceneEffect::none: break;
    }

    // With nothing held, the echo effect does not restart when an option changes.
    return {};
}

bool fadesItsInputIn (SceneEffect effect)
{
    return effect == SceneEffect::echo || effect == SceneEffect::crushEcho || effect == SceneEffect::reverbUp
           || effect == SceneEffect::reverbDown;
}
} // namespace

void advance (LifeCycle& life, SceneControls& controls)
{
    const auto wanted = optionsHeldBy (controls.effect, controls.liveOptions);

    if (life.restart)
    {
        // The wanted options become active first, or the comparison below would start a fade-out
        // at once.
        life.activeOptions = wanted;
        life.wet.fadeInFromSilence();
        life.inputFade.jumpTo (fadesItsInputIn (controls.effect) ? 0.0f : 1.0f);
    }

    // The old options stay in force until the fade has ended, so the switch itself is not heard.
    if (wanted != life.activeOptions)
        life.wet.fadeOut();

    controls.starting = life.restart;
    controls.options = life.activeOptions;
    controls.inputFade = life.inputFade.nextBlock (! controls.ringingOut);
    controls.wet = life.wet.nextBlock();

    life.restart = life.wet.endBlock();
}
} // namespace tvl::SceneFx
