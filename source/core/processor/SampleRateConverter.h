#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace tvl
{
/** Converts one channel from one rate to another with a polyphase filter, a Hann-windowed sinc of 29 taps.

    The stream may be fed in pieces of any length. Only init() allocates; the rest may run on the audio thread.
*/
class SampleRateConverter
{
public:
    static constexpr int highestRateHz = 1'000'000;

    /** The cutoff that the plug-in uses everywhere. */
    static constexpr float standardCutoff = 0.9f;

    /** The filter is linear-phase: every frequency leaves this many input samples after it entered. */
    static constexpr int delayInputSamples = 14;

    /** Builds the filter and resets. The cutoff is a share of the lower rate's Nyquist frequency.

        Any two rates from 1 Hz to `highestRateHz` will do. For others it returns false and changes nothing.
    */
    bool init (int fromRateHz, int toRateHz, float cutoff = standardCutoff);

    /** Starts a new stream. */
    void reset();

    /** The most samples that process() gives for this many, wherever the stream stands. */
    std::size_t maxOutputFor (std::size_t inputCount) const;

    /** Takes all the input, writes every sample that it allows and returns their number.

        Output sample n is ready once input sample round (n * fromRate / toRate) has arrived. The output must have room
        for maxOutputFor (input.size()) samples. Call this only after init() has succeeded.
    */
    std::size_t process (std::span<const float> input, std::span<float> output);

private:
    /** The 29 taps follow three zeros, so that they fill whole vector registers. */
    static constexpr std::size_t paddedTaps = 32;
    static constexpr std::size_t keptSamples = paddedTaps - 1;
    static constexpr std::size_t chunkSamples = 256;

    using Taps = std::array<float, paddedTaps>;

    void buildTaps (double cyclesPerInputSample);
    std::size_t processChunk (std::span<const float> input, std::span<float> output);

    /** Where a stream starts: half-way, which centres each output's taps on the nearest input sample. */
    std::size_t startPhase() const { return numPhases / 2; }

    /** The ratio of the rates in lowest terms: each cycle turns `cycleStep` samples into `numPhases`. */
    std::size_t cycleStep = 1;
    std::size_t numPhases = 1;

    /** One set for each phase. Rates with hardly a common divisor let 2 ^ phaseShift neighbours share a set. */
    std::vector<Taps> taps;
    int phaseShift = 0;

    /** Where the next output lies: at which of the inputs to come, and at which fraction of it. */
    std::size_t nextInput = 0;
    std::size_t phase = 0;

    std::array<float, keptSamples + chunkSamples> history {};
};
} // namespace tvl
