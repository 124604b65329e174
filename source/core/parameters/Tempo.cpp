#include "parameters/Tempo.h"

#include "timing/BeatClock.h"

namespace tvl::Tempo
{
void setBpm (ControlState& state, double bpm)
{
    bpm = std::clamp (bpm, slowestBpm, fastestBpm);

    if (bpm == state.bpm)
        return;

    state.bpm = bpm;
    updateTempoDisplay (state);
}

void updateTempoDisplay (ControlState& state)
{
    // A host's 127.98 is meant as 128; a tapped one is shown as it stands.
    const auto shown = static_cast<int> (state.bpm + (state.isOn (Param::autoTempo) ? 0.5 : 0.0));

    state.setDisplayValue (Display::sevenSegments, std::min (shown, infoOf (Display::sevenSegments).maximum));
    state.tempoToSend = true;
}

void tapTempo (ControlState& state)
{
    const auto tap = state.taps.tap (state.clock());

    if (tap.marksBeat)
        state.requests.resetPhaseOrigin = true;

    if (tap.secondTap)
        state.requests.tapRealign = true;

    if (tap.bpm)
        setBpm (state, *tap.bpm);
}

bool isNudging (const ControlState& state)
{
    return state.isOn (Param::nudgePlus) || state.isOn (Param::nudgeMinus);
}

void handleNudge (ControlState& state, Param id, int value)
{
    if (id != Param::nudgePlus && id != Param::nudgeMinus)
        return;

    const auto otherKey = id == Param::nudgePlus ? Param::nudgeMinus : Param::nudgePlus;

    if (value != 0 && ! state.isOn (Param::tap))
        state.post (Errands::NudgePressed {});
    else if (value == 0 && ! state.isOn (otherKey))
        state.post (Errands::NudgeReleased {});
}

void nudge (ControlState& state, int direction)
{
    state.requests.nudgeSteps += direction;
    state.requests.nudgeStepsAsked += direction;
}

int nudgePercent (const ControlState& state)
{
    constexpr double msPerMinute = 60000.0;

    const auto tally = state.exchange.nudgeTally.load();
    const double clockMillisecond = state.exchange.millisecondBeats;

    // A clock that has yet to move will count a millisecond at the tempo.
    const double millisecond = clockMillisecond != 0.0 ? clockMillisecond : state.bpm / msPerMinute;

    // The block takes the waiting steps together, but adds them up one by one, and each may make a whole beat.
    const int waiting = state.requests.nudgeStepsAsked - tally.stepsTaken;
    int count = tally.count;

    for (int step = 0; step < std::abs (waiting); ++step)
    {
        count += waiting < 0 ? -1 : 1;

        if (BeatClock::isWholeBeat (count, millisecond))
            count = 0;
    }

    return BeatClock::shiftPercentOf (count, millisecond);
}
} // namespace tvl::Tempo
