/*
 * Packs each callback of the ParameterManager into an event and puts it in a queue. The
 * asynchronous update then hands the events to the handler, first in, first out. The owner's own
 * events join the same queue through postEvent.
 */
#include "panel/EditorEventQueue.h"

namespace tvl
{
using namespace Errands;

EditorEventQueue::EditorEventQueue (ParameterManager& managerToHear, Handler handler)
    : manager (managerToHear), apply (std::move (handler))
{
    manager.addListener (this);
}

EditorEventQueue::~EditorEventQueue()
{
    // Unregistering comes first, while the queue still exists, so no callback can reach a
    // half-destroyed object.
    manager.removeListener (this);
}

void EditorEventQueue::postEvent (const EditorEvent& event)
{
    pendingEvents.push (event);
    // Several triggers before the update runs lead to a single call, which is why
    // handleAsyncUpdate empties the queue instead of taking one event.
    triggerAsyncUpdate();
}

void EditorEventQueue::handleAsyncUpdate()
{
    while (! pendingEvents.empty())
    {
        // The event is copied and removed before the handler runs, so a nested update would go on
        // with the next one and not repeat it.
        const auto event = pendingEvents.front();
        pendingEvents.pop();
        apply (event);
    }
}

void EditorEventQueue::parameterChanged (ParameterManager&, Param id, int value)
{
    postEvent (ParameterChanged { id, value });
}

void EditorEventQueue::buttonBlinkChanged (ParameterManager&, Param id, bool blinking)
{
    postEvent (ButtonBlink { id, blinking });
}

void EditorEventQueue::displayValueChanged (ParameterManager&, Display id, int value)
{
    postEvent (DisplayChanged { id, value });
}

void EditorEventQueue::displayBlinkChanged (ParameterManager&, Display, bool blinking)
{
    // The display's id is dropped, as the event carries only the flag; ControlRules applies it to
    // the tempo digits.
    postEvent (DisplayBlink { blinking });
}

void EditorEventQueue::unitConnectionChanged (ParameterManager&, bool connected, int colour)
{
    postEvent (UnitConnection { connected, colour });
}

void EditorEventQueue::sequencerTrackFlagsChanged (ParameterManager&, int tracks, SequencerEvent kind)
{
    postEvent (SequencerTracks { tracks, kind });
}

void EditorEventQueue::samplerPadsChanged (ParameterManager&, int padFlags, SamplerEvent kind)
{
    postEvent (SamplerPads { padFlags, kind });
}

void EditorEventQueue::bankShiftChanged (ParameterManager&, int value)
{
    postEvent (BankShift { value });
}

void EditorEventQueue::ledStateChanged (ParameterManager&, Param id, int state)
{
    postEvent (Led { id, state });
}

void EditorEventQueue::blinkStateChanged (ParameterManager&, Param id, bool blinking)
{
    postEvent (Blink { id, blinking });
}

void EditorEventQueue::customizationLoaded (ParameterManager&)
{
    postEvent (CustomizeLoaded {});
}

void EditorEventQueue::nudgeDisplayChanged (ParameterManager&, bool shown)
{
    postEvent (NudgeDisplay { shown });
}

void EditorEventQueue::ownershipChanged (ParameterManager&)
{
    postEvent (Ownership {});
}
} // namespace tvl
