#pragma once

#include "parameters/ControlState.h"
#include "parameters/Timers.h"

namespace tvl
{
/** What the tempo keys do for as long as they are held, and the tempo display's blinking. Message thread.

    A Nudge key alone shifts the beat by a millisecond per tick, and the display shows the shift. On the unit, a Nudge
    key with Tap held steps the tempo instead.
*/
class TempoKeys
{
public:
    TempoKeys (ControlState& controlState, Timers& sharedTimers) : state (controlState), timers (sharedTimers) {}

    void start();

    /** After errands were lost: goes by the keys as they stand. */
    void catchUp();

    void startNudge();
    void nudgeReleased();
    void nudgeTimer();

    /** One of the unit's keys has moved. */
    void handleTempoButtons (Param, bool pressed);
    void repeatTimer();

    /** The display blinks while it waits for a stopped host's tempo. */
    void checkHostSync();
    void refreshDisplayBlink();

private:
    void restartHostSyncTimer();
    int showShift();
    void stepTempo (Param key);
    bool waitsForHost() const;

    ControlState& state;
    Timers& timers;
    int repeatTicks = 0;
    int lastNudgePercent = 0;
    bool displayBlinking = false;
};
} // namespace tvl
