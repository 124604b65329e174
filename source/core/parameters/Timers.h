#pragma once

#include <functional>
#include <memory>

namespace tvl
{
enum class TimerId
{
    // The panel's.
    blink = 0,
    releaseChase = 1,
    padFlash = 2,
    samplerFlash = 3,

    // The level meters' own, lent by the panel: each meter's peak hold, then its decay.
    inputMeterPeakHold = 4,
    inputMeterDecay = 5,
    outputMeterPeakHold = 6,
    outputMeterDecay = 7,

    // The ParameterManager's.
    tempoRepeat = 100,
    hostSync = 101,
    nudge = 102,
    firstGestureEnd = 103, ///< Nine in all: one for each knob whose gesture ends after a pause.
    ownerQuery = 112,
    resend = 113,
    errands = 114
};

/** Repeating timers that tick on the message thread. Tests bring their own, on a clock that they wind. */
class Timers
{
public:
    virtual ~Timers() = default;

    /** Starting a running timer restarts it. Not for the audio thread. */
    virtual void start (TimerId, int intervalMs) = 0;
    virtual void stop (TimerId) = 0;

    /** 0 while the timer is stopped. */
    virtual int intervalMs (TimerId) const = 0;

    bool isRunning (TimerId id) const { return intervalMs (id) != 0; }

    std::function<void (TimerId)> onTick;
};

std::unique_ptr<Timers> makeMessageThreadTimers();
} // namespace tvl
