#pragma once

#include "parameters/ControlState.h"

/** What the listeners are to hear of a change. Any thread: the news reaches them from the message thread.

    A `requested` change was made on the panel, whose knobs and keys already show it.
*/
namespace tvl::Broadcasts
{
void broadcastParameter (ControlState&, Param, int value, bool requested = false);

/** The same while the release lever is pulled, when buttons show what they will be afterwards. */
void broadcastLedState (ControlState&, Param, int value, bool requested = false);

enum class Extent
{
    whatIsLit, ///< Enough for a panel that starts dark.
    everything ///< For one that has missed some news.
};

void broadcastAll (ControlState&, Extent);
} // namespace tvl::Broadcasts
