/*
 * Runs the selected effect on the music bus and manages the change from one effect to the next.
 * Each block, process reads the request from the mailbox, runs the current effect on the untouched
 * bus, scales the dry signal and adds the effect's sound through the wet ramp. followRequest
 * decides where that ramp heads, and takeRequest makes the request current: at once if nothing
 * runs, otherwise after the old effect has faded out.
 */
#include "scene/SceneFx.h"

#include "scene/BpfEcho.h"

#include <utility>

namespace tvl::SceneFx
{
namespace
{
SceneEffect requestIn (const ParameterMailbox& mailbox)
{
    const auto request = mailbox.get<SceneEffect> (Word::sceneEffect);
    // A number outside this range counts as none, so an effect added to the enum has to stand
    // between none and reverbDown.
    return request >= SceneEffect::none && request <= SceneEffect::reverbDown ? request : SceneEffect::none;
}

SceneOptions optionsIn (const ParameterMailbox& mailbox)
{
    SceneOptions options { .center = mailbox[Word::sceneCenter],
                           .sub1Feedback = mailbox[Word::sceneSub1Feedback],
                           .sub1Lower = mailbox[Word::sceneSub1Lower],
                           .sub1Upper = mailbox[Word::sceneSub1Upper],
                           .sub2SetsResonance = mailbox.isOn (Word::sceneSub2ModResSelect),
                           .sub2Shape = mailbox.get<ModulationShape> (Word::sceneSub2ModType),
                           .sub2Resonance = mailbox[Word::sceneSub2ResType],
                           .sub2Type = mailbox[Word::sceneSub2Type] };

    for (int n = 0; n < numEchoTaps; ++n)
        options.sub1Times[n] = mailbox.get (Word::sceneSub1Time, n);

    return options;
}

SceneControls controlsFor (const SceneSelection& selection, const ParameterMailbox& mailbox, const SideChain& sideChain)
{
    // Wider than any tempo, and no longer than the delay lines.
    constexpr int shortestBeatMs = 10, longestBeatMs = 3990;

    // previousRequest still holds the last block's request here, because followRequest updates it
    // only later in process.
    return { .effect = selection.current,
             .request = requestIn (mailbox),
             .requestIsFresh = selection.previousRequest == SceneEffect::none,
             .ringingOut = selection.ringingOut,
             .sceneVolume = mailbox[Word::sceneVolume],
             .sub1Volume = mailbox[Word::sub1Volume],
             .sub2Volume = mailbox[Word::sub2Volume],
             .beatMs = std::clamp (mailbox[Word::beatMs], shortestBeatMs, longestBeatMs),
             .liveOptions = selection.options,
             .sideChain = sideChain };
}

EffectOutput runEffect (SceneState& scene, const SceneControls& controls, const StereoBlock& input)
{
    auto& core = scene.echoCore;

    // The effects that need a single line, and no echo core, borrow one of its four.
    auto& line = core.delays.front().line;

    // Both reverbs share one state, as do the high-pass and low-pass echoes and the two spirals,
    // so a change between them needs the restart that takeRequest asks for.
    switch (controls.effect)
    {
        case SceneEffect::bpfEcho: return bpfEcho (scene.bpfEcho, core, controls, input);
        case SceneEffect::hpfEcho: return hpfEcho (scene.hpfLpfEcho, core, controls, input);
        case SceneEffect::lpfEcho: return lpfEcho (scene.hpfLpfEcho, core, controls, input);
        case SceneEffect::crushEcho: return crushEcho (scene.crushEcho, core, controls, input);
        case SceneEffect::echo: return echoFilters (scene.echo, controls, echoInit (scene.echo, line, controls, input));
        case SceneEffect::noise: return noise (scene.noise, line, controls);
        case SceneEffect::reverbUp:
        case SceneEffect::reverbDown: return reverb (scene.reverb, controls, input);
        case SceneEffect::spiralUp:
        case SceneEffect::spiralDown: return spiral (scene.spiral, core, scene.history, controls, input);
        case SceneEffect::none: break;
    }

    return {};
}

void takeRequest (SceneState& scene, const ParameterMailbox& mailbox)
{
    scene.selection.current = requestIn (mailbox);
    scene.selection.ringingOut = false;
    scene.selection.options = optionsIn (mailbox);
    scene.lifeCycle.restart = true;
}

/** Decides where the fade of the effect's output heads, whenever there is news. */
void followRequest (SceneState& scene, const ParameterMailbox& mailbox)
{
    auto& selection = scene.selection;
    const auto request = requestIn (mailbox);
    const bool leverReturned = mailbox.isOn (Word::leverReturned);
    // Both exchanges stand outside the condition below, where a short circuit would skip one. An
    // effect taken at the end of process shows up here a block later as effectChanged, which sends
    // the wet ramp back up.
    const bool requestChanged = std::exchange (selection.previousRequest, request) != request;
    const bool effectChanged = std::exchange (selection.previousCurrent, selection.current) != selection.current;

    if (! (requestChanged || effectChanged || leverReturned))
        return;

    if (selection.current == SceneEffect::none)
    {
        if (request == SceneEffect::none)
            return;

        takeRequest (scene, mailbox);
    }

    // With the request gone the wet gain stays at 1 and the effect rings; a request for the same
    // effect also gives 1. Another effect, or none with the lever returned, gives 0.
    const bool ringsOut = request == SceneEffect::none && ! leverReturned;
    const bool stays = ringsOut || request == selection.current;

    if (stays)
        selection.ringingOut = ringsOut;

    selection.wet.restartTo (stays ? 1.0f : 0.0f);
    scene.dry.newCourse = true;
}

bool isAtRest (const SceneState& scene)
{
    // A ramp about to leave 1 may still have that value, hence the second test of the gain.
    return scene.selection.current == SceneEffect::none && scene.dry.gain.value() == 1.0f
           && ! scene.dry.gain.isMoving();
}
} // namespace

void reset (SceneState& scene)
{
    // Clearing previousRequest makes a request that still stands look new to the next block.
    scene.selection = {};
    scene.lifeCycle = {};
    scene.dry = {};
    scene.history.restart();
}

void process (SceneState& scene, const ParameterMailbox& mailbox, const SideChain& sideChain, StereoBlock& bus)
{
    auto& selection = scene.selection;
    const auto request = requestIn (mailbox);

    // Comes before the early return and before the bus is changed, so the history holds the plain
    // input without gaps.
    scene.history.push (bus);

    if (request == SceneEffect::none && isAtRest (scene))
        return;

    // Echo can ring out for ever, so it follows its options even then.
    if (request == selection.current || (selection.ringingOut && selection.current == SceneEffect::echo))
        selection.options = optionsIn (mailbox);

    auto controls = controlsFor (selection, mailbox, sideChain);
    advance (scene.lifeCycle, controls);
    auto output = runEffect (scene, controls, bus);

    if (selection.ringingOut)
        output.dry.amount = 1.0f;

    scene.dry.newCourse |= controls.starting;
    // The effect has read its input from the bus by now, so the bus may be scaled.
    scale (bus, nextDryGains (scene.dry, output.dry));

    // Called before the wet ramp moves on, so that news already counts in this block.
    followRequest (scene, mailbox);
    addScaled (bus, output.sound, selection.wet.nextBlock());

    // The old effect has faded out, and the next one, or none, takes over. An effect that rings
    // out has its wet ramp headed for 1, so it stays current until another request or the lever
    // sends it to 0.
    if (request != selection.current && selection.wet.value() < rampStep)
    {
        selection.wet.jumpTo (0.0f);
        takeRequest (scene, mailbox);
    }
}
} // namespace tvl::SceneFx
