/*
 * Drives the tempo keys and the display with three timers: one for nudging, one for repeated tempo
 * steps and one that checks on the host. A Nudge key alone moves the beat through nudgeTimer,
 * while with Tap held it steps the tempo through handleTempoButtons and repeatTimer. The nudge
 * timer also decides what the display does, since blinking is held back while it runs. Its current
 * interval serves as the state of the nudge.
 */
#include "parameters/TempoKeys.h"

#include "parameters/Tempo.h"

#include <utility>

namespace tvl
{
namespace
{
// nudgeTimer tells ticking, lingering and resting apart by the interval alone, so tickMs, lingerMs
// and detentMs must all differ.
constexpr int tickMs = 25;
constexpr int ticksBeforeRepeat = 40;
constexpr int hostSyncMs = 1000;

/** The display shows the shift this much longer after the key is let go. */
constexpr int lingerMs = 500;

/** A held key rests this long at no shift, so that it is easy to find again. */
constexpr int detentMs = 1000;
} // namespace

void TempoKeys::start()
{
    timers.start (TimerId::hostSync, hostSyncMs);
}

void TempoKeys::catchUp()
{
    if (! Tempo::isNudging (state))
        nudgeReleased();
    else if (! state.isOn (Param::tap))
        startNudge();

    state.post (Errands::NudgeDisplay { timers.isRunning (TimerId::nudge) });
    state.post (Errands::DisplayBlink { displayBlinking });
}

void TempoKeys::startNudge()
{
    // A timer that already ticks is left alone, so a second key does not delay the next tick. One
    // that lingers or rests goes back to ticking.
    if (timers.intervalMs (TimerId::nudge) != tickMs)
        timers.start (TimerId::nudge, tickMs);

    restartHostSyncTimer();
    showShift();
    state.post (Errands::NudgeDisplay { true });
}

void TempoKeys::nudgeReleased()
{
    if (timers.isRunning (TimerId::nudge))
        timers.start (TimerId::nudge, lingerMs);
}

void TempoKeys::nudgeTimer()
{
    if (state.isOn (Param::nudgePlus))
        Tempo::nudge (state, 1);
    else if (state.isOn (Param::nudgeMinus))
        Tempo::nudge (state, -1);

    if (timers.intervalMs (TimerId::nudge) == lingerMs)
    {
        // Stopped before the host check below, which would otherwise still see a nudge and keep
        // the display from blinking.
        timers.stop (TimerId::nudge);
        state.post (Errands::NudgeDisplay { false });
        Tempo::updateTempoDisplay (state);
        restartHostSyncTimer();
        return;
    }

    const int percent = showShift();

    // Rests only on arriving at 0 from a shift. At 120 bpm a tick is 0.2 hundredths of a beat, so
    // several ticks in a row can show 0, and without the second test each would start another
    // rest.
    if (percent == 0 && lastNudgePercent != 0)
        timers.start (TimerId::nudge, detentMs);
    else if (timers.intervalMs (TimerId::nudge) == detentMs)
        timers.start (TimerId::nudge, tickMs);

    lastNudgePercent = percent;
}

int TempoKeys::showShift()
{
    const int percent = Tempo::nudgePercent (state);
    state.setDisplayValue (Display::sevenSegments, percent);
    return percent;
}

void TempoKeys::handleTempoButtons (Param id, bool pressed)
{
    const bool isNudgeKey = id == Param::nudgePlus || id == Param::nudgeMinus;

    if (isNudgeKey && pressed && state.isOn (Param::tap))
    {
        stepTempo (id);
        repeatTicks = 0;
        timers.start (TimerId::tempoRepeat, tickMs);
    }
    else if (! pressed && (isNudgeKey || (id == Param::tap && ! Tempo::isNudging (state))))
    {
        // Letting go of Tap with a Nudge key still down does not stop the timer here; repeatTimer
        // does so itself once its delay is over.
        timers.stop (TimerId::tempoRepeat);
    }
}

void TempoKeys::repeatTimer()
{
    // The first 39 ticks end here. The 40th, a second after the press, goes on to step, and from
    // then on every tick does: 40 steps of 1 bpm a second.
    if (repeatTicks < ticksBeforeRepeat && ++repeatTicks < ticksBeforeRepeat)
        return;

    if (! state.isOn (Param::tap) || ! Tempo::isNudging (state))
        return timers.stop (TimerId::tempoRepeat);

    for (auto key : { Param::nudgePlus, Param::nudgeMinus })
        if (state.isOn (key))
            stepTempo (key);
}

void TempoKeys::stepTempo (Param key)
{
    Tempo::setBpm (state, state.bpm + (key == Param::nudgePlus ? 1.0 : -1.0));
}

bool TempoKeys::waitsForHost() const
{
    // A host that suspends processing when it stops never sends the block that would say so.
    return (! state.exchange.hostIsPlaying || state.exchange.suspended) && state.isOn (Param::autoTempo);
}

void TempoKeys::checkHostSync()
{
    const bool blinking = waitsForHost() && ! timers.isRunning (TimerId::nudge);

    // The exchange stores the new state and gives the old one, so an errand is posted on a change
    // alone.
    if (std::exchange (displayBlinking, blinking) != blinking)
        state.post (Errands::DisplayBlink { blinking });
}

void TempoKeys::refreshDisplayBlink()
{
    // Off and then on are sent even if nothing has changed, where checkHostSync would stay silent.
    state.post (Errands::DisplayBlink { false });
    displayBlinking = waitsForHost();

    if (displayBlinking)
        state.post (Errands::DisplayBlink { true });
}

void TempoKeys::restartHostSyncTimer()
{
    checkHostSync();
    timers.start (TimerId::hostSync, hostSyncMs);
}
} // namespace tvl
