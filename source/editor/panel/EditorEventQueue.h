#pragma once

#include "parameters/ParameterManager.h"

#include <queue>

namespace tvl
{
/** LOAD was clicked. It waits in the queue so that the file dialog does not open in the middle of the click. */
struct LoadRequested
{
};

using EditorEvent = std::variant<Errands::ParameterChanged, Errands::ButtonBlink, Errands::DisplayChanged,
                                 Errands::DisplayBlink, Errands::UnitConnection, Errands::SequencerTracks,
                                 Errands::SamplerPads, Errands::BankShift, Errands::Led, Errands::Blink,
                                 Errands::CustomizeLoaded, Errands::NudgeDisplay, Errands::Ownership, LoadRequested>;

/** Hears the ParameterManager, and has what it hears applied later and in order. So no control changes while it is
    still reporting the gesture that caused the change. Events that wait are dropped with the queue. Message thread.
*/
class EditorEventQueue final : private ParameterManager::Listener, private juce::AsyncUpdater
{
public:
    using Handler = std::function<void (const EditorEvent&)>;

    EditorEventQueue (ParameterManager&, Handler);
    ~EditorEventQueue() override;

    /** What a handler posts is applied in the same turn, behind everything that waits already. */
    void postEvent (const EditorEvent&);

private:
    void handleAsyncUpdate() override;

    void parameterChanged (ParameterManager&, Param, int value) override;
    void buttonBlinkChanged (ParameterManager&, Param, bool blinking) override;
    void displayValueChanged (ParameterManager&, Display, int value) override;
    void displayBlinkChanged (ParameterManager&, Display, bool blinking) override;
    void unitConnectionChanged (ParameterManager&, bool connected, int colour) override;
    void sequencerTrackFlagsChanged (ParameterManager&, int tracks, SequencerEvent) override;
    void samplerPadsChanged (ParameterManager&, int padFlags, SamplerEvent) override;
    void bankShiftChanged (ParameterManager&, int value) override;
    void ledStateChanged (ParameterManager&, Param, int state) override;
    void blinkStateChanged (ParameterManager&, Param, bool blinking) override;
    void customizationLoaded (ParameterManager&) override;
    void nudgeDisplayChanged (ParameterManager&, bool shown) override;
    void ownershipChanged (ParameterManager&) override;

    ParameterManager& manager;
    const Handler apply;
    std::queue<EditorEvent> pendingEvents;
};
} // namespace tvl
