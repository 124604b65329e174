#pragma once

#include "processor/BlockDriver.h"
#include "processor/SampleRateConverter.h"

namespace tvl
{
/** Takes the host's audio to the engine's rate, through the block driver and back, always with the same delay.

    Only prepare() allocates, whatever the length of the host's blocks. process() is for the audio thread.
*/
class HostRateAdapter
{
public:
    explicit HostRateAdapter (BlockDriver& driverToUse) : driver (driverToUse) {}

    /** Starts a new stream. At a rate that cannot be converted, the audio will pass through unchanged. */
    void prepare (double sampleRateHz);

    /** From input to output, in the host's samples. */
    int latencySamples() const;

    /** In place. A single channel feeds both sides of the engine and gets the left one back. */
    void process (std::span<float* const> channels, int numSamples, const juce::AudioPlayHead*);

private:
    /** One side's way to the engine and back. At the engine's own rate it only copies. */
    class Side
    {
    public:
        void init (int hostRateHz, std::size_t longestPiece);
        void reset (std::size_t headStart);

        std::span<float> convertInputTo48k (std::span<const float> input);
        void convertOutputToHostRate (std::span<const float> processed, std::span<float> output);

    private:
        bool converts = false;
        SampleRateConverter inputConverter, outputConverter;
        std::vector<float> atEngineRate;

        /** Converted samples that the host has not asked for yet. */
        std::vector<float> outputCarry;
        std::size_t carried = 0;
    };

    std::size_t headStart() const;
    std::size_t longestPiece() const;
    void processPiece (std::span<float> left, std::span<float> right);

    BlockDriver& driver;
    std::array<Side, 2> sides;

    /** 0 while the audio passes through. */
    int hostSampleRate = 0;
};
} // namespace tvl
