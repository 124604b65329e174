#include "release/ReleaseFx.h"

namespace tvl::ReleaseFx
{
namespace
{
/** On its way back to rest the lever counts as being in the first area. */
int areaOf (int leverWord)
{
    constexpr int secondAreaFrom = 110, thirdAreaFrom = 210;
    if (leverWord >= thirdAreaFrom)
        return 2;

    return leverWord >= secondAreaFrom ? 1 : 0;
}

bool isHeard (const ReleaseState& state)
{
    return state.wet.value() > 0.0f;
}

void latchOptions (ReleaseControls& controls, const ParameterMailbox& mailbox)
{
    for (int area = 0; area < numLeverAreas; ++area)
        controls.areaOptions[area] = mailbox.get (Word::releaseArea, area);

    controls.feedbackOption = mailbox[Word::releaseFeedback];
}

void select (ReleaseState& state, ReleaseEffect effect)
{
    state.current = effect;
    state.controls.pulled = false;
    state.wet.jumpTo (0.0f);
    state.echo = {};
}

/** Under a pulled lever the effect changes in a moment of silence. At rest it changes as soon as the last pull has
    faded: the new effect starts on the dry signal, and would cut that fade off with a click.
*/
void followSwitch (ReleaseState& state, const ParameterMailbox& mailbox)
{
    const auto request = mailbox.get<ReleaseEffect> (Word::releaseEffect);

    if (request != state.current && request != ReleaseEffect::none)
    {
        if (mailbox.isOn (Word::releaseLever))
            state.fade.fadeOut();
        else if (! isHeard (state))
            select (state, request);
    }

    if (request == state.current)
        latchOptions (state.controls, mailbox);
}

void engageCurrent (ReleaseState& state)
{
    switch (state.current)
    {
        case ReleaseEffect::echo: return engage (state.echo, state.controls);
        case ReleaseEffect::vinylBrake: return engage (state.brake, state.tape);
        case ReleaseEffect::backSpin: return engage (state.spin, state.history, state.tape);
        case ReleaseEffect::none: return;
    }
}

void followLever (ReleaseState& state, const ParameterMailbox& mailbox)
{
    auto& controls = state.controls;
    controls.beatMs = mailbox[Word::beatMs];
    controls.area = areaOf (mailbox[Word::releaseLever]);

    if (! mailbox.isOn (Word::releaseLever))
    {
        controls.pulled = false;
    }
    else if (! controls.pulled && ! isHeard (state))
    {
        // Not before the last pull has faded, which a new start would cut off.
        controls.pulled = true;
        engageCurrent (state);
    }
}

StereoBlock runEffect (ReleaseState& state, const StereoBlock& bus)
{
    switch (state.current)
    {
        case ReleaseEffect::echo: return echo (state.echo, state.controls, state.tape, bus);
        case ReleaseEffect::vinylBrake: return vinylBrake (state.brake, state.controls, state.tape, bus);
        case ReleaseEffect::backSpin: return backSpin (state.spin, state.controls, state.history, state.tape);
        case ReleaseEffect::none: break;
    }

    return bus;
}
} // namespace

void reset (ReleaseState& state)
{
    select (state, ReleaseEffect::none);
    state.fade.jumpTo (1.0f);
    state.history.clear();
}

void process (ReleaseState& state, const ParameterMailbox& mailbox, StereoBlock& bus)
{
    state.history.push (bus);
    followSwitch (state, mailbox);
    followLever (state, mailbox);

    if (state.controls.pulled || isHeard (state))
    {
        const auto effect = runEffect (state, bus);
        const auto wet = state.wet.nextBlock (state.controls.pulled);

        for (int i = 0; i < blockFrames; ++i)
            bus[i] = crossfade (bus[i], effect[i], wet[i]);
    }

    if (state.fade.isSteady())
        return;

    scale (bus, state.fade.nextBlock());

    if (state.fade.endBlock())
    {
        select (state, mailbox.get<ReleaseEffect> (Word::releaseEffect));
        state.fade.fadeIn();
    }
}
} // namespace tvl::ReleaseFx
