/*
 * Resamples by weighting recent inputs with a set of filter taps for each output. init() reduces
 * the two rates to a whole-number ratio, has buildTaps() tabulate the tap sets and then resets the
 * position. process() cuts its input into chunks for processChunk(), which carries the position
 * and the last 31 samples over, so the output does not depend on where the input was cut.
 */
#include "processor/SampleRateConverter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace tvl
{
namespace
{
constexpr int numTaps = 2 * SampleRateConverter::delayInputSamples + 1;

/** Enough to place every output within a ten-thousandth of a sample. */
constexpr std::size_t maxTapSets = 10000;

/** The filter's response at a distance, in input samples, from the output instant. */
double windowedSinc (double distance, double cyclesPerSample)
{
    using std::numbers::pi;

    // The window reaches zero at a distance of 15. The farthest tap lies 14.5 away, 14 plus half a
    // sample of offset, so the window cuts none off.
    const double window = 0.5 + 0.5 * std::cos (pi * distance / (SampleRateConverter::delayInputSamples + 1));
    const double angle = 2.0 * pi * cyclesPerSample * distance;
    return angle == 0.0 ? window : window * std::sin (angle) / angle;
}

using Lanes = float __attribute__ ((vector_size (16)));
constexpr std::size_t numLanes = sizeof (Lanes) / sizeof (float);

Lanes lanesAt (const float* samples)
{
    Lanes lanes;
    // Copied, not cast, because nextInput may put the samples at an address that is not aligned
    // for a vector.
    std::memcpy (&lanes, samples, sizeof lanes);
    return lanes;
}

/** Keeps eight sums side by side, because one long sum would wait for each addition in turn. */
template <std::size_t size>
float innerProduct (const float* samples, const std::array<float, size>& taps)
{
    Lanes even {}, odd {};

    for (std::size_t i = 0; i < size; i += 2 * numLanes)
    {
        even += lanesAt (samples + i) * lanesAt (&taps[i]);
        odd += lanesAt (samples + i + numLanes) * lanesAt (&taps[i + numLanes]);
    }

    const Lanes sums = even + odd;
    return (sums[0] + sums[2]) + (sums[1] + sums[3]);
}
} // namespace

bool SampleRateConverter::init (int fromRateHz, int toRateHz, float cutoff)
{
    const auto [lowerRateHz, higherRateHz] = std::minmax (fromRateHz, toRateHz);

    if (lowerRateHz < 1 || higherRateHz > highestRateHz)
        return false;

    const int divisor = std::gcd (fromRateHz, toRateHz);
    cycleStep = static_cast<std::size_t> (fromRateHz / divisor);
    numPhases = static_cast<std::size_t> (toRateHz / divisor);

    // The lower rate sets the limit, here in cycles per input sample: 48000 to 44100 Hz gives 0.5
    // * 0.9 * 44100 / 48000 = 0.413.
    buildTaps (0.5 * cutoff * lowerRateHz / fromRateHz);
    reset();
    return true;
}

void SampleRateConverter::buildTaps (double cyclesPerInputSample)
{
    // A steady input keeps its level where an output falls right on an input sample.
    double gain = 0.0;

    for (int tap = 0; tap < numTaps; ++tap)
        gain += windowedSinc (tap - delayInputSamples, cyclesPerInputSample);

    for (phaseShift = 0; (numPhases >> phaseShift) > maxTapSets;)
        ++phaseShift;

    // Rounded up so that the last phase has a set too: 44101 phases shift by 3 and need 5513 sets.
    taps.assign (((numPhases - 1) >> phaseShift) + 1, Taps {});

    // Phases count from the one that a stream starts at.
    for (std::size_t set = 0; set < taps.size(); ++set)
    {
        const double offset = (static_cast<double> (set << phaseShift) - static_cast<double> (startPhase()))
                              / static_cast<double> (numPhases);
        const auto used = std::span (taps[set]).last<numTaps>();

        for (int tap = 0; tap < numTaps; ++tap)
            used[tap] =
                static_cast<float> (windowedSinc (tap - delayInputSamples - offset, cyclesPerInputSample) / gain);
    }
}

void SampleRateConverter::reset()
{
    history.fill (0.0f);
    nextInput = 0;

    phase = startPhase();
}

std::size_t SampleRateConverter::maxOutputFor (std::size_t inputCount) const
{
    // Rounds up: from 48000 to 44100 Hz, 256 inputs make 256 * 147 / 160 = 235.2, so room for 236.
    return (inputCount * numPhases + cycleStep - 1) / cycleStep;
}

std::size_t SampleRateConverter::process (std::span<const float> input, std::span<float> output)
{
    assert (! taps.empty() && output.size() >= maxOutputFor (input.size()));
    std::size_t produced = 0;

    while (! input.empty())
    {
        const auto chunk = input.first (std::min (input.size(), chunkSamples));
        produced += processChunk (chunk, output.subspan (produced));
        input = input.subspan (chunk.size());
    }

    return produced;
}

std::size_t SampleRateConverter::processChunk (std::span<const float> input, std::span<float> output)
{
    std::ranges::copy (input, history.begin() + keptSamples);

    // Whole numbers keep the position from drifting. From 48000 to 44100 Hz an output moves on by
    // 1 input and 13 of 147 phases; from phase 73 the sixth step reaches 151, which carries one
    // more input and leaves phase 4.
    const auto wholeStep = cycleStep / numPhases;
    const auto phaseStep = cycleStep % numPhases;
    std::size_t produced = 0;

    while (nextInput < input.size())
    {
        // The last tap falls on input[nextInput], so no output needs a sample that has yet to
        // arrive.
        output[produced++] = innerProduct (&history[nextInput], taps[phase >> phaseShift]);

        phase += phaseStep;
        const bool carries = phase >= numPhases;
        phase -= carries ? numPhases : 0;
        nextInput += wholeStep + (carries ? 1 : 0);
    }

    // The loop ends at or beyond the chunk's end, so this cannot wrap below zero. What remains is
    // skipped in the next chunk.
    nextInput -= input.size();
    std::shift_left (history.begin(), history.begin() + keptSamples + input.size(), std::ssize (input));
    return produced;
}
} // namespace tvl
