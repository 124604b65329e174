/*
 * Synthesises a drum, bass and chord loop from short functions of time. A table of tracks gives
 * each voice a bar of steps, and a walk over all steps adds a note to both channels wherever a
 * step is marked. Voices keep no state: all they know of a note comes in a Moment, so they can be
 * computed in any order. The same arguments give the same samples, because the noise is seeded
 * from the note's position.
 */
#include "Groove.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string_view>

namespace tvl::host
{
namespace
{
constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr int stepsPerBeat = 4;
constexpr int stepsPerBar = 16;

/** MIDI note numbers. */
struct Chord
{
    int root;
    std::array<int, 4> voicing;
};

constexpr std::array progression {
    Chord { 33, { 60, 64, 67, 71 } }, // A minor 9
    Chord { 33, { 60, 64, 67, 69 } }, // A minor 7
    Chord { 29, { 57, 60, 64, 67 } }, // F major 9
    Chord { 31, { 59, 62, 64, 69 } }, // G 6/9
};

/** One moment of a sounding note. */
struct Moment
{
    double seconds;
    const Chord& chord;
    double hiss; ///< Noise with its lows taken out.
    double nyquistHz;
};

double pitchHz (double note)
{
    // Twelve notes make an octave: 69 is 440 Hz, and 33, three octaves lower, is 55 Hz.
    return 440.0 * std::exp2 ((note - 69.0) / 12.0);
}

double decay (const Moment& now, double timeConstantSeconds)
{
    return std::exp (-now.seconds / timeConstantSeconds);
}

// A sawtooth whose upper partials die first, as if a filter were closing.
double pluck (const Moment& now, double frequencyHz, double brightSeconds)
{
    // Multiplying complex numbers adds their angles, so each step of the loop reaches the next
    // partial without another sine. Partial n turns n times as fast as the fundamental and has
    // been damped n - 1 times.
    const auto fundamental = std::polar (1.0, twoPi * frequencyHz * now.seconds);
    const auto toNextPartial = fundamental * decay (now, brightSeconds);
    auto phasor = fundamental;
    double sum = 0.0;

    // Partials from the Nyquist frequency up would fold back as false tones, so high notes get
    // fewer than 16.
    for (int partial = 1; partial <= 16 && partial * frequencyHz < now.nyquistHz; ++partial, phasor *= toNextPartial)
        sum += phasor.imag() / partial;

    return sum;
}

double kick (const Moment& now)
{
    constexpr double restingHz = 48.0, sweepHz = 130.0, sweepSeconds = 0.025;
    // The phase is the integral of a falling frequency, which starts at 48 + 130 = 178 Hz and
    // settles at 48. Multiplying the changing frequency by the time would bend the pitch wrongly.
    const auto cycles = restingHz * now.seconds + sweepHz * sweepSeconds * (1.0 - decay (now, sweepSeconds));
    return std::sin (twoPi * cycles) * decay (now, 0.11) + 0.15 * now.hiss * decay (now, 0.003);
}

double closedHat (const Moment& now)
{
    return now.hiss * decay (now, 0.012);
}

double openHat (const Moment& now)
{
    return now.hiss * decay (now, 0.06);
}

double bass (const Moment& now)
{
    return pluck (now, pitchHz (now.chord.root), 0.25) * decay (now, 0.3);
}

// Two of these, tuned apart and panned apart, make the chords wide.
template <int detuneCents>
double keys (const Moment& now)
{
    double sum = 0.0;

    for (const auto note : now.chord.voicing)
        sum += pluck (now, pitchHz (note + detuneCents / 100.0), 0.3);

    return sum * decay (now, 0.16);
}

struct Track
{
    double (*voice) (const Moment&);
    std::string_view steps; ///< A bar of sixteenths: X for an accent, x for a softer note.
    double noteSeconds;
    std::array<double, 2> gains;
};

constexpr std::array tracks {
    Track { kick, "X...X...X...X...", 0.40, { 0.27, 0.27 } },
    Track { closedHat, "xX.xxX.xxX.xxX.X", 0.06, { 0.07, 0.04 } },
    Track { openHat, "..X...X...X...X.", 0.20, { 0.06, 0.09 } },
    Track { bass, "..X...Xx..X..xX.", 0.12, { 0.12, 0.12 } },
    Track { keys<-6>, "X..X..x...X..x..", 0.36, { 0.035, 0.010 } },
    Track { keys<6>, "X..X..x...X..x..", 0.36, { 0.010, 0.035 } },
};

void addNote (Audio& audio, const Track& track, const Chord& chord, std::size_t start, double velocity)
{
    constexpr double attackSeconds = 0.001, releaseSeconds = 0.02;
    // Notes that start near the end are cut off there, so nothing is written past the buffer.
    const auto end = std::min (start + static_cast<std::size_t> (track.noteSeconds * audio.rateHz), audio.numFrames());
    std::mt19937 random (static_cast<unsigned> (start));
    double lastNoise = 0.0;

    for (auto frame = start; frame < end; ++frame)
    {
        const auto seconds = static_cast<double> (frame - start) / audio.rateHz;
        // The smallest value wins: a rise over the first millisecond, full level, or a fall over
        // the last 20. A note of 0.06 s is at half level after 0.05 s. Both ends reach zero, which
        // avoids clicks.
        const auto edges = std::min ({ seconds / attackSeconds, 1.0, (track.noteSeconds - seconds) / releaseSeconds });
        const auto noise = static_cast<double> (random()) / std::mt19937::max() - 0.5;
        // The difference between successive noise values cancels slow changes and leaves the hiss.
        const auto sample = velocity * edges * track.voice ({ seconds, chord, noise - lastNoise, audio.rateHz / 2.0 });
        lastNoise = noise;

        for (std::size_t side = 0; side < track.gains.size(); ++side)
            audio.channels[side][frame] += static_cast<float> (sample * track.gains[side]);
    }
}
} // namespace

Audio synthesiseGroove (int numBars, double tempoBpm, int rateHz)
{
    const auto framesPerStep = rateHz * 60.0 / tempoBpm / stepsPerBeat;
    // Each step is rounded from the start of the loop, so errors do not add up. At 120 BPM and
    // 44100 Hz a step is 5512.5 frames: step 1 falls on 5513 and step 2 exactly on 11025.
    const auto frameOf = [=] (int step) { return static_cast<std::size_t> (std::llround (step * framesPerStep)); };
    const std::vector<float> silence (frameOf (numBars * stepsPerBar));
    Audio audio { rateHz, { silence, silence } };

    for (int step = 0; step < numBars * stepsPerBar; ++step)
    {
        // Step 37 lies in bar 2, counted from 0, and gets the third chord. Bar 4 starts again with
        // the first.
        const auto& chord = progression[step / stepsPerBar % progression.size()];

        for (const auto& track : tracks)
            if (const auto mark = track.steps[step % stepsPerBar]; mark != '.')
                addNote (audio, track, chord, frameOf (step), mark == 'X' ? 1.0 : 0.6);
    }

    return audio;
}
} // namespace tvl::host
