#pragma once

#include "parameters/ControlState.h"

/** The tempo and its read-outs. Any thread: the value changes at once, the panel and the unit hear of it later. */
namespace tvl::Tempo
{
inline constexpr double slowestBpm = 40.0;
inline constexpr double fastestBpm = 999.9f;

void setBpm (ControlState&, double bpm);
void updateTempoDisplay (ControlState&);
void tapTempo (ControlState&);

/** Either Nudge key is down. */
bool isNudging (const ControlState&);

/** Takes any change of value, and starts or winds down the nudging if it is a Nudge key's. */
void handleNudge (ControlState&, Param, int value);

/** One millisecond's nudge of the beat, with the sign of `direction`. Message thread: the nudge timer's alone. */
void nudge (ControlState&, int direction);

/** The nudge in hundredths of a beat: the clock's as of its last block, with the steps that it has yet to take. So it
    moves with the keys even while no audio runs. Message thread.
*/
int nudgePercent (const ControlState&);
} // namespace tvl::Tempo
