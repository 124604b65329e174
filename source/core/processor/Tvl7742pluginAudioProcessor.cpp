#include "processor/Tvl7742pluginAudioProcessor.h"

#include "parameters/LevelLeds.h"
#include "processor/HostParameter.h"

namespace tvl
{
Tvl7742pluginAudioProcessor::Tvl7742pluginAudioProcessor (EditorFactory factory, MicrosecondClock clock)
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      editorFactory (std::move (factory)),
      parameterManager (*this, clock),
      blockDriver (parameterManager, messageQueue, clock)
{
    for (auto id : hostParams)
        addParameter (new HostParameter (parameterManager, id));

    // Some hosts ask for the delay before they name a rate.
    setLatencySamples (BlockDriver::latencyFrames);
    startTimerHz (60);
}

Tvl7742pluginAudioProcessor::~Tvl7742pluginAudioProcessor()
{
    stopTimer();
}

bool Tvl7742pluginAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto output = layout.getMainOutputChannelSet();

    return layout.getMainInputChannelSet() == output
           && (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo());
}

void Tvl7742pluginAudioProcessor::prepareToPlay (double sampleRate, int)
{
    suspendProcessing (true);

    rateAdapter.prepare (sampleRate);
    blockDriver.resume();
    parameterManager.forgetPadPresses();

    suspendProcessing (false);
    setLatencySamples (rateAdapter.latencySamples());
}

void Tvl7742pluginAudioProcessor::releaseResources()
{
    suspendProcessing (true);
    blockDriver.reset();
}

void Tvl7742pluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (isSuspended())
        return;

    const juce::ScopedNoDenormals flushToZero;
    const auto numChannels = static_cast<std::size_t> (std::min (buffer.getNumChannels(), getTotalNumInputChannels()));
    rateAdapter.process ({ buffer.getArrayOfWritePointers(), numChannels }, buffer.getNumSamples(), getPlayHead());
}

juce::AudioProcessorEditor* Tvl7742pluginAudioProcessor::createEditor()
{
    if (! hasEditor())
        return nullptr;

    auto editor = editorFactory (*this);
    parameterManager.refreshAll();
    return editor.release();
}

void Tvl7742pluginAudioProcessor::getStateInformation (juce::MemoryBlock& chunk)
{
    parameterManager.getStateInformation (chunk);
}

void Tvl7742pluginAudioProcessor::setStateInformation (const void* data, int size)
{
    if (size > 0)
        parameterManager.setStateInformation ({ static_cast<const char*> (data), static_cast<std::size_t> (size) });

    // A project that opens must not take the unit away from the instance that is being played.
    parameterManager.link.endClaim();
}

/** True if that is news to the host. */
bool Tvl7742pluginAudioProcessor::setGestureOpen (Param id, bool open)
{
    return hostParams.contains (id) && gestureBits[indexOf (id)].exchange (open) != open;
}

void Tvl7742pluginAudioProcessor::beginParameterGesture (Param id)
{
    if (setGestureOpen (id, true))
        getParameters()[indexOf (id)]->beginChangeGesture();
}

void Tvl7742pluginAudioProcessor::endParameterGesture (Param id)
{
    if (setGestureOpen (id, false))
        getParameters()[indexOf (id)]->endChangeGesture();
}

void Tvl7742pluginAudioProcessor::reportParameterValue (Param id, float normalised)
{
    getParameters()[indexOf (id)]->sendValueChangedMessageToListeners (normalised);
}

void Tvl7742pluginAudioProcessor::handleAsyncUpdate()
{
    while (const auto message = messageQueue.pop())
        std::visit ([this] (auto content) { show (content); }, *message);
}

void Tvl7742pluginAudioProcessor::show (LevelMeters::Levels levels)
{
    parameterManager.setDisplayValue (Display::inputLevelMeter, levelToLedCount (levels.input));
    parameterManager.setDisplayValue (Display::outputLevelMeter, levelToLedCount (levels.output));
}

void Tvl7742pluginAudioProcessor::show (Errands::SequencerTracks step)
{
    parameterManager.notifySequencerTracks (step.tracks, step.kind);
}

void Tvl7742pluginAudioProcessor::show (Errands::SamplerPads pads)
{
    parameterManager.notifySamplerPads (pads.padFlags, pads.kind);
}
} // namespace tvl
