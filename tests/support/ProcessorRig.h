#pragma once

#include "processor/Tvl7742pluginAudioProcessor.h"
#include "support/Listening.h"

namespace tvl::test
{
/** A host's transport, as the test sets it. */
struct ScriptedPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override;

    bool playing = true;
    double bpm = 120.0;
    double ppq = 0.0;
};

/** A processor in a host that plays at 120 BPM from the top of the song, on a wall clock that runs with the audio.

    Processing is switched on and the plug-in has seen the transport run, so it accepts every parameter.
*/
struct ProcessorRig
{
    /** Gives the length of each of the host's blocks. */
    using BlockLengths = std::function<int()>;
    static BlockLengths always (int length);
    static BlockLengths ragged (int longest, unsigned seed = 1);

    static constexpr int announcedBlockSize = 512;

    explicit ProcessorRig (double sampleRateHz = engineRateHz, int numChannels = 2,
                           Tvl7742pluginAudioProcessor::EditorFactory = {},
                           std::unique_ptr<Timers> managerTimers = makeMessageThreadTimers());

    /** Prepares the plug-in again, at this rate, as a host does when its project changes rate. */
    void prepare (double sampleRateHz);

    /** Returns as many frames as went in. A mono host hears its one channel on both sides. */
    Signal play (Excerpt input);

    /** Writes a parameter as the host does. */
    void automate (Param, int value);

    /** Presses a key and lets it go. */
    void hit (Param);

    /** Puts a finger on a pad of the strip, counted from 0, or slides it there. */
    void touch (int pad);
    void lift() { automate (Param::kzoneTouch, 0); }

    /** Loads these options and samples, and throws the switch to USER. */
    void customize (Customization);

    /** As the host last prepared the plug-in. */
    double rateHz;
    ScriptedPlayHead playHead;
    BlockLengths blockLengths = always (256);

    /** Wall time for each second of audio: 1 is live, and less is rendering. */
    double wallClockPace = 1.0;
    std::atomic<double> wallSeconds = 0.0;

    const std::unique_ptr<Tvl7742pluginAudioProcessor> processor;
    ParameterManager& manager = processor->parameterManager;

private:
    void processBlock (std::span<Frame>);
};
} // namespace tvl::test
