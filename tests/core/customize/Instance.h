#pragma once

#include "Fixtures.h"
#include "support/ProcessorRig.h"

namespace tvl::test
{
/** A plug-in in a host, with the host's two state calls. */
struct Instance : ProcessorRig
{
    Bytes save() const
    {
        juce::MemoryBlock chunk;
        processor->getStateInformation (chunk);
        return { chunk.begin(), chunk.end() };
    }

    /** From a copy that ends with its last byte, so that the sanitizer sees any read beyond. */
    void restore (const Bytes& chunk) const
    {
        const std::vector<char> exact (chunk.begin(), chunk.end());
        processor->setStateInformation (exact.data(), static_cast<int> (exact.size()));
    }

    int value (Param id) const { return manager.controls().value (id); }

    /** Hits a pad and listens for a tenth of a second. */
    Signal playPad (Param pad)
    {
        hit (pad);
        return play (silence (seconds (0.1)));
    }
};

/** A customization whose isolator cuts the bass by only 6 dB, and whose second bank starts with a second of a tone. */
inline juce::File writeSet (const ScratchFolder& folder, const juce::String& name, double toneHz)
{
    const auto wave = WaveFormat { .rateHz = 44100 }.file (sine (toneHz, 0.5f, 44100, 44100));
    const auto sample = folder.write (name + ".wav", wave).getFullPathName();
    Bytes options;

    for (const auto* option :
         { "LowMinCb", "LowMaxCb", "MidMinCb", "MidMaxCb", "HighMinCb", "HighMaxCb", "Freq1Cb", "Freq2Cb" })
        options += element (option, "0");

    return folder.write (name + ".QTD",
                         document (element ("IsolateFx", element ("Lock", "0") + element ("Isolator", options))
                                   + samplerSection (slotElement (2, 1, sample, 0, 44100))));
}
} // namespace tvl::test
