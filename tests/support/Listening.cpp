/*
 * Builds test signals and measures the ones that come back. The peak and step measurements rest on
 * one magnitude that covers both sides, while level, spectrum and pitch are read from the left
 * side alone. Signals own their frames, but excerpts only view them, so the signal must outlive
 * its excerpts.
 */
#include "support/Listening.h"

#include <algorithm>
#include <complex>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <tuple>

void tvl::PrintTo (Frame frame, std::ostream* out)
{
    *out << '(' << frame.left << ", " << frame.right << ')';
}

namespace tvl::test
{
namespace
{
constexpr double fullTurn = 2.0 * std::numbers::pi;

float magnitude (Frame frame)
{
    // A NaN loses every comparison, so a search for the largest value could pass over it. As
    // infinity it wins.
    return std::isfinite (frame.left) && std::isfinite (frame.right) ? frame.peak()
                                                                     : std::numeric_limits<float>::infinity();
}
} // namespace

Signal silence (int frames)
{
    return constant (0.0f, frames);
}

Signal constant (float level, int frames)
{
    Signal signal (static_cast<std::size_t> (frames), Frame::mono (level));
    return signal;
}

Signal sine (double frequencyHz, float amplitude, int frames, double rateHz)
{
    Signal signal (frames);

    for (int i = 0; i < frames; ++i)
        signal[i] = Frame::mono (amplitude * static_cast<float> (std::sin (fullTurn * frequencyHz * i / rateHz)));

    return signal;
}

Signal impulse (int at, float amplitude, int frames)
{
    auto signal = silence (frames);
    signal.at (at) = Frame::mono (amplitude);
    return signal;
}

Signal noise (float amplitude, int frames, unsigned seed)
{
    std::mt19937 random (seed);
    std::uniform_real_distribution<float> sample (-amplitude, amplitude);
    Signal signal (frames);

    // The braces fix the order of the draws, left before right, so a seed gives the same signal
    // each time.
    for (auto& frame : signal)
        frame = { sample (random), sample (random) };

    return signal;
}

Excerpt between (Excerpt signal, int start, int end)
{
    // The end is clamped first, so the start still counts from the whole signal: 80 to 200 of 100
    // frames gives the last 20. The start must not lie beyond the clamped end.
    return signal.first (std::min<std::size_t> (end, signal.size())).subspan (start);
}

Excerpt from (Excerpt signal, int start)
{
    return signal.subspan (start);
}

double decibels (double gain)
{
    // The floor turns a gain of 0 into -300 dB instead of minus infinity.
    return 20.0 * std::log10 (std::max (gain, 1.0e-15));
}

double rms (Excerpt signal)
{
    double energy = 0.0;

    for (auto frame : signal)
        energy += double { frame.left } * frame.left;

    return std::sqrt (energy / static_cast<double> (signal.size()));
}

float peak (Excerpt signal)
{
    return signal.empty() ? 0.0f : magnitude (signal[peakPosition (signal)]);
}

int peakPosition (Excerpt signal)
{
    // The first of several equal peaks counts. An empty signal gives 0, which is no valid index,
    // so peak() tests for that beforehand.
    return static_cast<int> (std::ranges::max_element (signal, {}, magnitude) - signal.begin());
}

int onset (Excerpt signal, float threshold)
{
    const auto found =
        std::ranges::find_if (signal, [threshold] (Frame frame) { return magnitude (frame) > threshold; });
    return found == signal.end() ? -1 : static_cast<int> (found - signal.begin());
}

float largestStep (Excerpt signal)
{
    // Compares the signal with itself one frame later, so it needs at least one frame.
    return largestDifference (signal, from (signal, 1));
}

float largestDifference (Excerpt a, Excerpt b)
{
    float largest = 0.0f;

    for (std::size_t i = 0; i < std::min (a.size(), b.size()); ++i)
        largest = std::max (largest, magnitude (a[i] - b[i]));

    return largest;
}

double amplitudeAt (Excerpt signal, double frequencyHz, double rateHz)
{
    const auto length = static_cast<double> (signal.size());
    std::complex<double> sum;

    for (int i = 0; i < std::ssize (signal); ++i)
    {
        // The window averages 1, so a tone of amplitude 0.5 over 4800 frames sums to about 1200,
        // and 2 * 1200 / 4800 gives 0.5 again.
        const double window = 1.0 - std::cos (fullTurn * i / length);
        sum += window * signal[i].left * std::polar (1.0, fullTurn * frequencyHz * i / rateHz);
    }

    return 2.0 * std::abs (sum) / length;
}

double pitchHz (Excerpt signal, double rateHz)
{
    std::vector<double> crossings;

    // A straight line between the two frames places the crossing: from -1 at frame 9 to 3 at frame
    // 10, it lies at 10 - 3 / 4 = 9.25.
    for (int i = 1; i < std::ssize (signal); ++i)
        if (const double before = signal[i - 1].left, after = signal[i].left; before < 0.0 && after >= 0.0)
            crossings.push_back (i - after / (after - before));

    if (crossings.size() < 2)
        return 0.0;

    // There is one period fewer than crossings: 11 crossings spread over 1000 frames at 48000 Hz
    // make 480 Hz.
    return rateHz * static_cast<double> (crossings.size() - 1) / (crossings.back() - crossings.front());
}

double strongestHz (Excerpt signal, double lowestHz, double highestHz)
{
    double strongest = lowestHz, level = 0.0;

    // The steps grow with the frequency. In silence nothing exceeds 0, and the lowest frequency is
    // returned.
    for (double hz = lowestHz; hz < highestHz; hz *= 1.005)
        if (const double here = amplitudeAt (signal, hz); here > level)
            std::tie (strongest, level) = std::pair (hz, here);

    return strongest;
}

int soundingFrames (Excerpt signal, float threshold)
{
    const auto last = std::ranges::find_if (signal.rbegin(), signal.rend(),
                                            [threshold] (Frame frame) { return frame.peak() > threshold; });
    // Counts up to and including the frame found: 10 if that is frame 9, and 0 if none is loud
    // enough.
    return static_cast<int> (signal.rend() - last);
}
} // namespace tvl::test
