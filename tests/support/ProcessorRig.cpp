/*
 * Plays the host to a real processor. A signal is cut into blocks, each is processed in place, and
 * then the wall clock and the song position move on by the time it lasted. Parameter writes go
 * straight to the processor between blocks, on the caller's thread.
 */
#include "support/ProcessorRig.h"

#include <random>

namespace tvl::test
{
juce::Optional<juce::AudioPlayHead::PositionInfo> ScriptedPlayHead::getPosition() const
{
    PositionInfo position;
    position.setIsPlaying (playing);
    position.setBpm (bpm);
    position.setPpqPosition (ppq);
    return position;
}

ProcessorRig::BlockLengths ProcessorRig::always (int length)
{
    return [length] { return length; };
}

ProcessorRig::BlockLengths ProcessorRig::ragged (int longest, unsigned seed)
{
    // The remainder is taken by one more than the longest, so lengths run from 0 to the longest
    // inclusive, and empty blocks do occur. The generator lives in the lambda and moves on with
    // each call.
    return [longest, random = std::mt19937 (seed)]() mutable
    { return static_cast<int> (random() % static_cast<unsigned> (longest + 1)); };
}

// The processor's clock reads wallSeconds through this rig, in microseconds. That member is
// declared before the processor, so it is ready when the processor is built.
ProcessorRig::ProcessorRig (double sampleRateHz, int numChannels, Tvl7742pluginAudioProcessor::EditorFactory factory,
                            std::unique_ptr<Timers> managerTimers)
    : rateHz (sampleRateHz),
      processor (std::make_unique<Tvl7742pluginAudioProcessor> (
          std::move (factory), [this] { return std::llround (wallSeconds * 1.0e6); }, std::move (managerTimers)))
{
    processor->setPlayHead (&playHead);
    processor->setPlayConfigDetails (numChannels, numChannels, rateHz, announcedBlockSize);
    prepare (rateHz);
    processBlock ({});
}

void ProcessorRig::prepare (double sampleRateHz)
{
    rateHz = sampleRateHz;
    processor->setRateAndBufferSizeDetails (rateHz, announcedBlockSize);
    processor->prepareToPlay (rateHz, announcedBlockSize);
}

Signal ProcessorRig::play (Excerpt input)
{
    Signal output (input.begin(), input.end());

    // With blocks of 256, 600 frames go in as 256, 256 and 88. A length of 0 makes no headway, so
    // the lengths must not stay at 0.
    for (std::span rest (output); ! rest.empty();)
    {
        const auto block = rest.first (std::min (static_cast<std::size_t> (blockLengths()), rest.size()));
        processBlock (block);
        rest = rest.subspan (block.size());
    }

    return output;
}

void ProcessorRig::processBlock (std::span<Frame> frames)
{
    const int length = static_cast<int> (frames.size());
    juce::AudioBuffer<float> buffer (processor->getTotalNumInputChannels(), length);
    auto* left = buffer.getWritePointer (0);
    // In mono this is the same channel as the left, which is why the loop below writes the left
    // side last: it is the one that remains.
    auto* right = buffer.getWritePointer (buffer.getNumChannels() - 1);

    for (int i = 0; i < length; ++i)
    {
        right[i] = frames[i].right;
        left[i] = frames[i].left;
    }

    juce::MidiBuffer midi;
    processor->processBlock (buffer, midi);

    for (int i = 0; i < length; ++i)
        frames[i] = { left[i], right[i] };

    const double duration = length > 0 ? length / rateHz : 0.0;
    wallSeconds += wallClockPace * duration;

    // The position counts quarter notes, so half a second at 120 BPM adds 1. It moves after the
    // block, which has therefore seen the position of its own start.
    if (playHead.playing)
        playHead.ppq += duration * playHead.bpm / 60.0;
}

void ProcessorRig::automate (Param id, int value)
{
    processor->getParameters()[indexOf (id)]->setValue (infoOf (id).normalise (value));
}

void ProcessorRig::hit (Param id)
{
    // No block runs between the two writes.
    automate (id, 1);
    automate (id, 0);
}

void ProcessorRig::touch (int pad)
{
    // The position goes first, so the finger comes down on the right pad. Pad 0 is written as 1.
    automate (Param::kzonePosition, pad + 1);
    automate (Param::kzoneTouch, 1);
}

void ProcessorRig::customize (Customization customization)
{
    manager.publishCustomization (std::make_unique<const Customization> (std::move (customization)));
    automate (Param::userSwitch, 1);
}
} // namespace tvl::test
