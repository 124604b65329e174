#pragma once

#include "timing/BeatClock.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace tvl
{
/** What the host says of its tempo and position, and how the beat clock follows that. Audio thread only. */
class HostTransport
{
public:
    /** Once for each of the host's calls, whose length is given in frames at the engine's rate. A host without a play
        head stands still at 120 BPM.
    */
    void readHostPlayHead (const juce::AudioPlayHead*, double callFrames);

    bool isPlaying() const { return hostIsPlaying; }
    double bpm() const { return hostBpm; }

    /** Once for each block: pulls the clock towards the host and returns how many beats the block lasts.

        The first block after a reading begins `earlierFrames` before the position that was read.
    */
    double steer (BeatClock&, bool autoOn, double tempoBpm, double earlierFrames);

private:
    static constexpr double defaultBpm = 120.0;

    double hostBpm = defaultBpm;
    bool hostIsPlaying = false;
    std::optional<double> hostPpq;
    double hostCallFrames = 0.0;

    /** How fast the position moved during the previous call. This is the true tempo while the host ramps it. */
    std::optional<double> measuredBeatsPerBlock;

    /** A short call may not fill a block, so its news wait for one. */
    bool startPending = false;
    bool syncPending = false;
};
} // namespace tvl
