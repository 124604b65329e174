#pragma once

#include "parameters/Timers.h"
#include "widgets/WidgetTimers.h"

namespace tvl
{
/** A control's timers on the panel's clock: the control's timer n is the panel's timer first + n, so that the panel
    times it with everything else it shows. Message thread. */
class LentTimers final : public WidgetTimers
{
public:
    LentTimers (Timers& panelTimers, TimerId firstId) : clock (panelTimers), first (firstId) {}

    void startTimer (int timerId, int intervalMs) override { clock.start (panelTimer (timerId), intervalMs); }
    void stopTimer (int timerId) override { clock.stop (panelTimer (timerId)); }
    int getTimerInterval (int timerId) const override { return clock.intervalMs (panelTimer (timerId)); }

private:
    TimerId panelTimer (int timerId) const { return static_cast<TimerId> (static_cast<int> (first) + timerId); }

    Timers& clock;
    const TimerId first;
};
} // namespace tvl
