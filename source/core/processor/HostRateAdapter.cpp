/*
 * Carries the host's audio to the engine's rate, through the driver and back, in place. For a new
 * rate, prepare() sizes the buffers for pieces of about 10 ms, and process() cuts longer calls
 * into such pieces. A piece goes through both input converters, then the driver, then both output
 * converters. As a converter yields uneven lengths, the surplus waits in a carry buffer that can
 * begin with a little silence. A stored rate of 0 makes process() leave the audio alone.
 */
#include "processor/HostRateAdapter.h"

namespace tvl
{
namespace
{
/** +100 dB. Anything beyond is not audio, and would ring in the filters long after it has gone. */
constexpr float loudestSample = 1.0e5f;

void silenceBadSamples (std::span<float> samples)
{
    // The comparison is false for NaN, so NaN becomes silence together with infinities; the
    // reverse test would let it through.
    for (auto& sample : samples)
        sample = std::abs (sample) <= loudestSample ? sample : 0.0f;
}
} // namespace

void HostRateAdapter::Side::init (int hostRateHz, std::size_t longestPiece)
{
    inputConverter.init (hostRateHz, engineRateHz);
    outputConverter.init (engineRateHz, hostRateHz);
    converts = hostRateHz != engineRateHz;
    atEngineRate.resize (inputConverter.maxOutputFor (longestPiece));

    // What is carried over never comes to more than two of the engine's samples yield.
    outputCarry.resize (outputConverter.maxOutputFor (atEngineRate.size() + 2) + 2);
}

void HostRateAdapter::Side::reset (std::size_t headStart)
{
    inputConverter.reset();
    outputConverter.reset();
    std::ranges::fill (outputCarry, 0.0f);
    carried = headStart;
}

std::span<float> HostRateAdapter::Side::convertInputTo48k (std::span<const float> input)
{
    if (converts)
        return std::span (atEngineRate).first (inputConverter.process (input, atEngineRate));

    std::ranges::copy (input, atEngineRate.begin());
    return std::span (atEngineRate).first (input.size());
}

void HostRateAdapter::Side::convertOutputToHostRate (std::span<const float> processed, std::span<float> output)
{
    if (! converts)
    {
        std::ranges::copy (processed, output.begin());
        return;
    }

    // New samples go in behind the carried ones, the front of the buffer goes out, and the rest
    // moves down for the next piece.
    carried += outputConverter.process (processed, std::span (outputCarry).subspan (carried));
    jassert (carried >= output.size());

    std::copy_n (outputCarry.begin(), output.size(), output.begin());
    std::shift_left (outputCarry.begin(), outputCarry.begin() + carried, std::ssize (output));
    carried -= output.size();
}

void HostRateAdapter::prepare (double sampleRateHz)
{
    const bool inRange = 1.0 <= sampleRateHz && sampleRateHz <= SampleRateConverter::highestRateHz;
    const int rateHz = inRange ? static_cast<int> (sampleRateHz) : 0;
    // An unusable rate is stored as 0, so the next usable one counts as new and initialises the
    // sides; at an unchanged rate they are only reset.
    const bool isNewRate = std::exchange (hostSampleRate, rateHz) != rateHz;

    if (! inRange)
        return;

    for (auto& side : sides)
    {
        if (isNewRate)
            side.init (rateHz, longestPiece());

        side.reset (headStart());
    }
}

/** Each converter may hold back half a sample of its input. This much silence goes out first, so that the way back
    never runs dry, however the host cuts its blocks.
*/
std::size_t HostRateAdapter::headStart() const
{
    // Half an engine frame in host samples, rounded: 2 at 192 kHz, 1 at 96 kHz, 0 at 44.1 kHz.
    return hostSampleRate == engineRateHz
               ? 0
               : static_cast<std::size_t> ((hostSampleRate + engineRateHz) / (2 * engineRateHz));
}

/** About 10 ms. */
std::size_t HostRateAdapter::longestPiece() const
{
    // The added 1 keeps the step in process() above zero even at rates below 100 Hz.
    return static_cast<std::size_t> (hostSampleRate / 100 + 1);
}

int HostRateAdapter::latencySamples() const
{
    if (hostSampleRate == 0)
        return 0;

    if (hostSampleRate == engineRateHz)
        return BlockDriver::latencyFrames;

    // Each converter's delay counts in its own input samples: host samples on the way in, engine
    // frames on the way out, which are converted together with the driver's latency.
    constexpr int converterDelay = SampleRateConverter::delayInputSamples;
    constexpr double engineSeconds = static_cast<double> (BlockDriver::latencyFrames + converterDelay) / engineRateHz;
    return converterDelay + juce::roundToInt (engineSeconds * hostSampleRate) + static_cast<int> (headStart());
}

void HostRateAdapter::process (std::span<float* const> channels, int numSamples, const juce::AudioPlayHead* playHead)
{
    if (hostSampleRate == 0 || channels.empty())
        return;

    const double framesPerSample = static_cast<double> (engineRateHz) / hostSampleRate;
    const int inputDelay = hostSampleRate == engineRateHz ? 0 : SampleRateConverter::delayInputSamples;
    driver.readHostPlayHead (playHead, numSamples * framesPerSample, inputDelay * framesPerSample);

    const auto length = static_cast<std::size_t> (numSamples);

    for (std::size_t start = 0; start < length; start += longestPiece())
    {
        const auto count = std::min (longestPiece(), length - start);
        processPiece ({ channels.front() + start, count }, { channels.back() + start, count });
    }
}

void HostRateAdapter::processPiece (std::span<float> left, std::span<float> right)
{
    const std::array hostSamples { left, right };
    std::array<std::span<float>, 2> engineSamples;

    // Both sides are read before either is written. With one channel the two spans share its
    // memory, and one side's output would otherwise become the other's input.
    for (std::size_t side = 0; side < sides.size(); ++side)
    {
        silenceBadSamples (hostSamples[side]);
        engineSamples[side] = sides[side].convertInputTo48k (hostSamples[side]);
    }

    driver.processAt48k (engineSamples[0], engineSamples[1]);

    // The left side goes last, so that it is what a single channel keeps.
    for (std::size_t side = sides.size(); side-- > 0;)
        sides[side].convertOutputToHostRate (engineSamples[side], hostSamples[side]);
}
} // namespace tvl
