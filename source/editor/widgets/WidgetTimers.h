#pragma once

namespace tvl
{
/** The numbered timers of a control that moves by itself. They run on a clock that the control's owner keeps (the
    panel's timers, or a clock that a test winds), and the owner hands each tick to the control's timerCallback()
    with the timer's number. Message thread. */
class WidgetTimers
{
public:
    virtual ~WidgetTimers() = default;

    /** Starting a running timer restarts it. */
    virtual void startTimer (int timerId, int intervalMs) = 0;
    virtual void stopTimer (int timerId) = 0;

    /** 0 while the timer is stopped. */
    virtual int getTimerInterval (int timerId) const = 0;
};
} // namespace tvl
