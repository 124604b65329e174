#pragma once

#include "support/Listening.h"

#include <juce_core/juce_core.h>

#include <random>

/** Files and bytes for the readers to read. */
namespace tvl::test
{
using Bytes = std::string;

/** A folder that lasts as long as the test. */
struct ScratchFolder
{
    ScratchFolder() { root.createDirectory(); }
    ~ScratchFolder() { root.deleteRecursively(); }

    /** Also makes the folders on the way. */
    juce::File write (const juce::String& relativePath, const Bytes& content) const;

    const juce::File root =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("tvl-" + juce::Uuid().toString());
};

Bytes littleEndian (std::int64_t value, int numBytes);
Bytes floatBytes (float value);

/** With its pad byte. It may lie about its size. */
Bytes riffChunk (const Bytes& id, const Bytes& content, std::optional<std::int64_t> claimedSize = {});
Bytes riffFile (const Bytes& chunks);
Bytes rf64File (const Bytes& chunksBeforeData, const Bytes& data, const Bytes& chunksAfterData = {});

struct WaveFormat
{
    static constexpr int integer = 1, floatingPoint = 3;

    /** The "fmt " chunk. */
    Bytes chunk() const;

    /** Any channel after the second is at full scale. */
    Bytes encode (Excerpt) const;

    Bytes file (Excerpt signal, const Bytes& extraChunks = {}) const;

    int codec = integer;
    int bits = 16;
    int channels = 2;
    int rateHz = 48000;
    bool extensible = false;
    int paddingBytesPerSample = 0;
};

Bytes tempoChunk (int hundredthsOfBpm, bool sync);

/** "<name>content</name>" */
Bytes element (const Bytes& name, const Bytes& content);
Bytes document (const Bytes& sections, const Bytes& version = "1.0");

/** Banks and slots count from 1, as in the file. */
Bytes slotElement (int bank, int slot, const juce::String& path, std::int64_t start, std::int64_t end);
Bytes samplerSection (const Bytes& slots);

/** The example that the manual ships. */
juce::File exampleFile();

/** The bytes after a few accidents: cut short, overwritten with awkward values, or with a piece lost or repeated. */
Bytes mutated (Bytes, std::mt19937&);
} // namespace tvl::test
