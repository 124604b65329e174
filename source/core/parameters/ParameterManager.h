#pragma once

#include "customize/CustomizeFileChooser.h"
#include "parameters/ParameterListener.h"
#include "parameters/StateChunk.h"
#include "parameters/TempoKeys.h"
#include "parameters/UnitLink.h"
#include "threading/CallbackGate.h"
#include "threading/Handover.h"

namespace tvl
{
/** The controls of one plug-in instance, and the one door to them for the host, the panel, the unit and the audio.

    The rules themselves work on a ControlState and never wait. What they cannot do on the audio thread they leave as
    errands, which this class runs on the message thread.
*/
class ParameterManager
{
public:
    using Listener = ParameterListener;

    /** The way to the host. It is told only of its own parameters, and never from the audio thread. */
    class Host
    {
    public:
        virtual ~Host() = default;

        /** Beginning an open gesture, or ending a closed one, must do nothing. */
        virtual void beginParameterGesture (Param) = 0;
        virtual void endParameterGesture (Param) = 0;
        virtual void reportParameterValue (Param, float normalised) = 0;
    };

    /** A Host that is itself still being built calls start() when it is complete. */
    enum class Start
    {
        atOnce,
        later
    };

    explicit ParameterManager (Host&, MicrosecondClock = getTimeMicros,
                               std::unique_ptr<Timers> = makeMessageThreadTimers(), Start = Start::atOnce);
    ~ParameterManager() { stop(); }

    /** Starts the timers and joins the link. From here on the message thread may call the host. */
    void start();

    /** Ends that for good, and waits for a callback in flight. A Host calls it before it starts to go. */
    void stop();

    //==================================================================================================================
    // Any thread, the audio thread included.

    /** A write by the host. Its value is held within 0 to 1; one that is no number is ignored. */
    void setParameter (Param, float normalised);

    float getNormalisedValue (Param id) const { return infoOf (id).normalise (state.value (id)); }

    /** For reading: values, shadows, the selected track, the active bank and so on. */
    const ControlState& controls() const { return state; }

    void setBpm (double bpm);
    double getBpm() const { return state.bpm; }
    std::int64_t nowMicros() const { return state.clock(); }

    void setDisplayValue (Display id, int value) { state.setDisplayValue (id, value); }

    /** No chase of lights is running on the panel. */
    bool isNotReleasing() const { return ! state.releaseActive; }
    bool canEditSequencer() const;

    //==================================================================================================================
    // Audio thread.

    /** Takes what has happened since the last block. If the lever has returned, this also ends what it releases. */
    BlockControls beginBlock();

    //==================================================================================================================
    // Any thread but the audio thread.

    static juce::String getParameterName (Param id) { return infoOf (id).name; }
    static juce::String getParameterText (Param, float normalised);
    juce::String getParameterText (Param id) const { return getParameterText (id, getNormalisedValue (id)); }

    /** The common path: the rules, inside a gesture that tells the host. `value` lies in the parameter's range. */
    void setValueNotifyingHost (Param, int value);

    /** Hits that were made while no audio ran are not to sound when it starts. */
    void forgetPadPresses();

    /** Makes the user's options and samples the ones that the rules and the audio thread go by. */
    void publishCustomization (std::unique_ptr<const Customization>);

    /** Gives `done` or `corrupt`. After a damaged file the options are the factory's, and the samples stay. */
    FileResult loadCustomizeFile (const juce::File&);

    CustomizeTable getUserCustomizeTable() const;

    /** Banks and pads count from 0. Empty for an empty slot. */
    juce::String getSampleName (int bank, int pad) const;

    /** What a project stores. Of a damaged chunk, the sections in front of the damage are restored. */
    void getStateInformation (juce::MemoryBlock& out) const;
    void setStateInformation (std::string_view bytes);

    //==================================================================================================================
    // Message thread.

    /** The panel's knobs, lever, strip and momentary keys. A knob's gesture is left open for the drag to end. */
    void setRawValue (Param, int value);

    /** A click on a latching button. */
    void toggleButton (Param);

    /** The choice of a slide switch's position. */
    void pressButton (Param);

    /** The LOAD button: opens the file dialog and returns. While one is open, another counts as cancelled.

        The dialog belongs to the plug-in, so `whenDone` may come after the editor has closed, but never after the
        plug-in has.
    */
    void chooseAndLoadCustomizeFile (const std::function<void (FileResult)>& whenDone);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** Tells the listeners the whole state, and lets go of BankShift. */
    void refreshAll();
    void broadcastParameter (Param, int value);
    void notifySequencerTracks (int tracks, SequencerEvent);
    void notifySamplerPads (int padFlags, SamplerEvent);

    /** The panel's chase of lights is over, and the buttons show their own state again. */
    void endReleaseChase() { state.releaseActive = false; }

    /** Runs the errands and messages that wait. A timer sees to it; the panel's and the unit's changes do it at once.
     */
    void deliverPending();

private:
    void handleTvlMessage (TvlMessage);
    void handleUnitAction (const UnitMapping::UnitAction&);
    void sequencerEditReleased (SequencerKey);
    void request (Param, int value);
    void switchOffGroup (Param);
    void runErrand (const Errand&);
    void catchUp();
    void timerCallback (TimerId);
    void tidyUp();

    CustomizeFile getCustomizeFile() const;
    void applyCustomization (const CustomizeFile&);
    void announceNewSamples();

    LinkSettings getLinkSettings() const;
    void restoreParameters (const StateChunk&);
    void restoreValue (Param, int value);
    void restoreLinkSettings (const LinkSettings&);
    void restoreCustomization (const CustomizeSource&);

    Host& host;
    ControlState state;
    const std::unique_ptr<Timers> timers;
    TempoKeys tempoKeys { state, *timers };
    juce::ListenerList<Listener> listeners;
    bool delivering = false;

    /** Held only to copy the file in or out: never while reading the disk, and never by the audio thread. */
    mutable std::mutex customizeFileLock;
    CustomizeFile customizeFile;
    CustomizeFileChooser chooser;

public:
    AudioExchange& exchange = state.exchange;
    Handover<Customization> customizations;

    /** Timers and the unit's messages come in through here. */
    CallbackGate callbacks;

    std::atomic<BodyColour> bodyColourSetting = BodyColour::automatic;

    /** Last, so that it is the first to go. */
    UnitLink link;
};
} // namespace tvl
