#pragma once

#include "dsp/Block.h"

#include <iosfwd>
#include <vector>

namespace tvl
{
void PrintTo (Frame frame, std::ostream* out);
}

/** Signals to play and ways to measure what comes back. Measurements listen to the left side. */
namespace tvl::test
{
using Signal = std::vector<Frame>;
using Excerpt = std::span<const Frame>;

constexpr int seconds (double duration)
{
    return static_cast<int> (duration * engineRateHz + 0.5);
}

constexpr int blocks (int count)
{
    return count * blockFrames;
}

Signal silence (int frames);
Signal constant (float level, int frames);
Signal sine (double frequencyHz, float amplitude, int frames, double rateHz = engineRateHz);
Signal impulse (int at, float amplitude, int frames);

/** White noise that differs between the sides. */
Signal noise (float amplitude, int frames, unsigned seed = 1);

/** The frames from `start` up to `end`, or up to the signal's end. */
Excerpt between (Excerpt signal, int start, int end);
Excerpt from (Excerpt signal, int start);

double decibels (double gain);
double rms (Excerpt);

/** The largest magnitude on either side; infinite if any sample is not finite. */
float peak (Excerpt);
int peakPosition (Excerpt);

/** The first frame whose magnitude exceeds the threshold, or -1. */
int onset (Excerpt, float threshold);

/** The largest step from one frame to the next: a click stands out above the signal's own slope. */
float largestStep (Excerpt);
float largestDifference (Excerpt, Excerpt);

/** The amplitude of the component at one frequency, through a Hann window. */
double amplitudeAt (Excerpt, double frequencyHz, double rateHz = engineRateHz);

/** The frequency of a plain tone, from its rising zero crossings. */
double pitchHz (Excerpt, double rateHz = engineRateHz);

/** The loudest component between two frequencies, searched in steps of half a percent. */
double strongestHz (Excerpt, double lowestHz, double highestHz);

/** Where the last frame above the threshold ends. */
int soundingFrames (Excerpt, float threshold = 0.0f);

/** Passes a signal through `process (StereoBlock&)`, block by block. A last part-block is dropped. */
template <typename Process>
Signal inBlocks (Excerpt input, Process&& process)
{
    Signal output;
    output.reserve (input.size());

    for (; input.size() >= blockFrames; input = input.subspan (blockFrames))
    {
        StereoBlock block;
        std::copy_n (input.begin(), blockFrames, block.begin());
        process (block);
        output.insert (output.end(), block.begin(), block.end());
    }

    return output;
}
} // namespace tvl::test
