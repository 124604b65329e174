#include "processor/Tvl7742pluginAudioProcessor.h"

#include "parameters/LevelLeds.h"
#include "processor/HostParameter.h"

namespace tvl
{
Tvl7742pluginAudioProcessor::Tvl7742pluginAudioProcessor (EditorFactory factory, const MicrosecondClock& clock,
                                                          std::unique_ptr<Timers> managerTimers)
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      editorFactory (std::move (factory)),
      parameterManager (*this, clock, std::move (managerTimers), ParameterManager::Start::later),
      blockDriver (parameterManager, messageQueue, clock)
{
    for (auto id : hostParams)
        addParameter (new HostParameter (parameterManager, id));

    // Some hosts ask for the delay before they name a rate.
    setLatencySamples (BlockDriver::latencyFrames);

    // The message thread may be another than this one, and must not find the plug-in half built.
    parameterManager.start();
    startTimerHz (60);
}

Tvl7742pluginAudioProcessor::~Tvl7742pluginAudioProcessor()
{
    stopTimer();
    parameterManager.stop();

    // A host that records automation would otherwise keep a knob held that nobody turns any more.
    for (auto id : hostParams)
        endParameterGesture (id);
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

/** A restore may change a parameter while the panel does. The thread that finds the other one in the middle of telling
    the host leaves the gesture to it, so that begins and ends take turns without a lock around the host's call.
*/
void Tvl7742pluginAudioProcessor::moveGesture (Param id, Gesture from, Gesture to)
{
    if (! hostParams.contains (id) || ! gestures[indexOf (id)].compare_exchange_strong (from, Gesture::changing))
        return;

    if (auto* parameter = getParameters()[indexOf (id)]; to == Gesture::open)
        parameter->beginChangeGesture();
    else
        parameter->endChangeGesture();

    gestures[indexOf (id)] = to;
}

void Tvl7742pluginAudioProcessor::beginParameterGesture (Param id)
{
    moveGesture (id, Gesture::closed, Gesture::open);
}

void Tvl7742pluginAudioProcessor::endParameterGesture (Param id)
{
    moveGesture (id, Gesture::open, Gesture::closed);
}

void Tvl7742pluginAudioProcessor::reportParameterValue (Param id, float normalised)
{
    getParameters()[indexOf (id)]->sendValueChangedMessageToListeners (normalised);
}

void Tvl7742pluginAudioProcessor::timerCallback()
{
    parameterManager.callbacks.pass ([this] { handleAsyncUpdate(); });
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
