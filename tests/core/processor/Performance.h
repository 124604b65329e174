#pragma once

#include "support/ProcessorRig.h"

#include <gmock/gmock.h>

namespace tvl::test
{
/** A piece played on the K-ZONE at a steady tempo, and its recording. All times are in beats from the top. */
struct Performance : ProcessorRig
{
    explicit Performance (double sampleRateHz = engineRateHz) : ProcessorRig (sampleRateHz) {}

    void playUntil (double beat);

    /** Plays up to `beat` and presses a key there. */
    void hitAt (double beat, Param);

    /** Fills bank 1 with short blips, whose level in tenths is the pad's number, and selects it. */
    void loadBlips();

    /** Where a sound began after silence, from `start` on. With a pad's key, only that pad's blips count. */
    std::vector<double> onsets (double start = 0.0, std::optional<Param> blipsOf = {}) const;

    /** With `inputTellsTime`: from which beat of the input the output comes. */
    double heardAt (double beat) const;

    /** The recording with the plug-in's delay taken out. */
    Excerpt output() const { return from (recording, processor->getLatencySamples()); }

    double framesPerBeat() const { return rateHz * 60.0 / playHead.bpm; }
    int frameOf (double beat) const { return static_cast<int> (std::lround (beat * framesPerBeat())); }

    /** The left input is the time and the right one is 1, so that no gain can hide it. Otherwise both are silent. */
    bool inputTellsTime = false;

    /** When set, what the input plays at each beat, in place of the above. */
    std::function<Frame (double beat)> inputAt;

    Signal recording;
};

/** These beats, each to within two engine blocks at 120 BPM. */
inline auto areAt (const std::vector<double>& beats)
{
    return testing::Pointwise (testing::DoubleNear (blocks (2) / 24000.0), beats);
}
} // namespace tvl::test
