#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace tvl
{
/** Turns taps into a tempo: the running mean of their intervals, for as long as they come steadily. Any thread. */
class TapTempo
{
public:
    struct Result
    {
        /** The tap continued a run, so it marks a beat. */
        bool marksBeat = false;
        bool secondTap = false;
        std::optional<double> bpm;
    };

    Result tap (std::int64_t nowMicros);

    /** The next tap is a first one. */
    void forget() { forgotten = true; }

private:
    Result measure (std::int64_t nowMicros);
    bool follow (std::int64_t intervalMicros);

    std::atomic<bool> forgotten = true;
    std::atomic_flag tapping;

    std::int64_t lastTapTime = 0;
    std::int64_t tapInterval = 0;

    /** The intervals that the mean is made of; 0 after a first tap. */
    int tapCount = 0;
};
} // namespace tvl
