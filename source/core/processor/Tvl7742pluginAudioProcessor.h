#pragma once

#include "parameters/ParameterManager.h"
#include "processor/HostRateAdapter.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tvl
{
/** One instance of the plug-in, as the host sees it. It owns the controls and the audio path, and joins the two:

        host audio -> HostRateAdapter -> BlockDriver -> DspEngine
                                           ^     |
        host, panel, unit -> ParameterManager <- ProcessorMessage queue

    processBlock() neither allocates nor waits.
*/
class Tvl7742pluginAudioProcessor final : public juce::AudioProcessor,
                                          public ParameterManager::Host,
                                          private juce::Timer
{
public:
    using EditorFactory = std::function<std::unique_ptr<juce::AudioProcessorEditor> (Tvl7742pluginAudioProcessor&)>;

    /** Without a factory there is no editor. The timers are the ParameterManager's. */
    explicit Tvl7742pluginAudioProcessor (EditorFactory = {}, const MicrosecondClock& = getTimeMicros,
                                          std::unique_ptr<Timers> = makeMessageThreadTimers());
    ~Tvl7742pluginAudioProcessor() override;

    const juce::String getName() const override { return "TVL-7742 Plug-in"; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }

    bool isBusesLayoutSupported (const BusesLayout&) const override;
    const juce::String getInputChannelName (int channel) const override { return juce::String (channel + 1); }
    const juce::String getOutputChannelName (int channel) const override { return juce::String (channel + 1); }
    bool isInputChannelStereoPair (int) const override { return true; }
    bool isOutputChannelStereoPair (int) const override { return true; }

    void prepareToPlay (double sampleRate, int blockSize) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    bool hasEditor() const override { return editorFactory != nullptr; }
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int size) override;

    /** Any thread but the audio thread. The host hears one begin and one end, however often either is asked for. */
    void beginParameterGesture (Param) override;
    void endParameterGesture (Param) override;

    /** Message thread: passes on what the audio thread has left for the panel. A timer sees to it. */
    void handleAsyncUpdate();

private:
    enum class Gesture
    {
        closed,
        changing,
        open
    };

    void reportParameterValue (Param, float normalised) override;
    void moveGesture (Param, Gesture from, Gesture to);
    void timerCallback() override;

    void show (LevelMeters::Levels);
    void show (Errands::SequencerTracks);
    void show (Errands::SamplerPads);

    const EditorFactory editorFactory;
    std::array<std::atomic<Gesture>, numHostParams> gestures {};
    ProcessorMessageQueue messageQueue;

public:
    ParameterManager parameterManager;

private:
    BlockDriver blockDriver;
    HostRateAdapter rateAdapter { blockDriver };

    JUCE_DECLARE_NON_COPYABLE (Tvl7742pluginAudioProcessor)
};
} // namespace tvl
