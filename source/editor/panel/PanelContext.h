#pragma once

#include "panel/EditorEventQueue.h"
#include "panel/PanelControls.h"

namespace tvl
{
/** What each part of the editor works with. All of it outlives them, and all of them live on the message thread. */
struct PanelContext
{
    ParameterManager& manager;
    const ControlState& state;
    PanelControls& controls;
    EditorEventQueue& events;
    Timers& timers;
};
} // namespace tvl
