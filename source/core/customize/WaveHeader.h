#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace tvl
{
enum class SampleFormat
{
    unsigned8,
    signed16,
    signed24,
    signed32,
    float32
};

/** What a WAV file holds and where. Every frame that it counts is really in the file. */
struct WaveHeader
{
    SampleFormat format = SampleFormat::signed16;
    int channels = 0;
    int frameBytes = 0;
    int sampleRateHz = 0;

    std::int64_t dataPosition = 0;
    std::int64_t frames = 0;

    /** From a "tvl1" chunk in front of the audio. The tempo is in hundredths of a beat per minute. */
    int tempo = 0;
    bool sync = false;
};

/** Reads a RIFF or RF64 file up to its audio. Nothing if it is damaged or its samples are of another format. */
std::optional<WaveHeader> readWaveHeader (juce::InputStream&);
} // namespace tvl
