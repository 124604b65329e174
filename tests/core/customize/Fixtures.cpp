/*
 * Builds the inputs that the tests read: scratch files, RIFF and RF64 waves, tagged documents and
 * damaged copies of such bytes. Everything is put together as byte strings, from littleEndian and
 * riffChunk on the binary side and from element on the text side. Nothing is escaped or checked,
 * so a caller can also ask for content that breaks the format.
 */
#include "Fixtures.h"

#include <bit>

namespace tvl::test
{
juce::File ScratchFolder::write (const juce::String& relativePath, const Bytes& content) const
{
    auto file = root.getChildFile (relativePath);
    // Clears an earlier file of the same name first, because appendData would otherwise add to its
    // old content.
    file.deleteFile();
    file.create();
    file.appendData (content.data(), content.size());
    return file;
}

Bytes littleEndian (std::int64_t value, int numBytes)
{
    Bytes bytes;

    // Lowest byte first, so 253 in four bytes becomes fd 00 00 00, and -1 becomes four bytes of
    // ff.
    for (int i = 0; i < numBytes; ++i)
        bytes += static_cast<char> (value >> (8 * i));

    return bytes;
}

Bytes floatBytes (float value)
{
    return littleEndian (std::bit_cast<std::uint32_t> (value), 4);
}

Bytes riffChunk (const Bytes& id, const Bytes& content, std::optional<std::int64_t> claimedSize)
{
    // The pad byte follows content of odd length but is not counted: three bytes of content claim
    // 3 and take up 12 with the header.
    return id + littleEndian (claimedSize.value_or (content.size()), 4) + content + Bytes (content.size() % 2, '\0');
}

Bytes riffFile (const Bytes& chunks)
{
    return riffChunk ("RIFF", "WAVE" + chunks);
}

Bytes rf64File (const Bytes& chunksBeforeData, const Bytes& data, const Bytes& chunksAfterData)
{
    const auto chunks = chunksBeforeData + riffChunk ("data", data, -1) + chunksAfterData;
    // The 40 is "WAVE" (4), the ds64 header (8) and its 28 bytes of content. The 32-bit sizes are
    // set to -1, which sends a reader to these 64-bit ones.
    const auto sizes =
        littleEndian (40 + std::ssize (chunks), 8) + littleEndian (std::ssize (data), 8) + Bytes (12, '\0');
    return riffChunk ("RF64", "WAVE" + riffChunk ("ds64", sizes) + chunks, -1);
}

Bytes WaveFormat::chunk() const
{
    const int frameBytes = channels * (bits / 8 + paddingBytesPerSample);
    auto fields = littleEndian (extensible ? 0xfffe : codec, 2) + littleEndian (channels, 2) + littleEndian (rateHz, 4)
                  + littleEndian (std::int64_t { rateHz } * frameBytes, 4) + littleEndian (frameBytes, 2)
                  + littleEndian (bits, 2);

    // With the extensible tag, the real codec moves into the first four bytes of the 16-byte GUID.
    // The 22 counts two bytes of valid bits, four of channel mask and that GUID.
    if (extensible)
        fields += littleEndian (22, 2) + littleEndian (bits, 2) + littleEndian (0, 4) + littleEndian (codec, 4)
                  + littleEndian (0x00100000, 4) + littleEndian (0x719b3800aa000080, 8);

    return riffChunk ("fmt ", fields);
}

Bytes WaveFormat::encode (Excerpt signal) const
{
    Bytes data;

    for (auto frame : signal)
    {
        for (int channel = 0; channel < channels; ++channel)
        {
            const float sample = channel == 0 ? frame.left : channel == 1 ? frame.right : -1.0f;
            // Half of full scale is 16384 at 16 bits, but 64 + 128 = 192 at 8 bits, where WAVE
            // samples are unsigned.
            const auto steps = [&] { return std::llround (std::ldexp (sample, bits - 1)) + (bits == 8 ? 128 : 0); };
            data += codec == floatingPoint ? floatBytes (sample) : littleEndian (steps(), bits / 8);
            data.append (static_cast<std::size_t> (paddingBytesPerSample), '\0');
        }
    }

    return data;
}

Bytes WaveFormat::file (Excerpt signal, const Bytes& extraChunks) const
{
    return riffFile (chunk() + extraChunks + riffChunk ("data", encode (signal)));
}

Bytes tempoChunk (int hundredthsOfBpm, bool sync)
{
    return riffChunk ("tvl1", littleEndian (hundredthsOfBpm, 4) + littleEndian (sync ? 256 : 0, 4));
}

Bytes element (const Bytes& name, const Bytes& content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

Bytes document (const Bytes& sections, const Bytes& version)
{
    return "<TVL-7742 version=\"" + version + "\">" + sections + "</TVL-7742>";
}

Bytes slotElement (int bank, int slot, const juce::String& path, std::int64_t start, std::int64_t end)
{
    return element ("Bank" + std::to_string (bank) + "Slot" + std::to_string (slot),
                    element ("File", path.toStdString()) + element ("Start", std::to_string (start))
                        + element ("End", std::to_string (end)));
}

Bytes samplerSection (const Bytes& slots)
{
    return element ("KzoneFx", element ("Sampler", slots));
}

juce::File exampleFile()
{
    return { TVL_EXAMPLE_FILE };
}

Bytes mutated (Bytes bytes, std::mt19937& random)
{
    static const auto awkward = std::to_array<Bytes> (
        { littleEndian (0, 4), littleEndian (-1, 4), littleEndian (0x7fffffff, 4), littleEndian (1, 2), "\xc0\xbc",
          "\xf4\x90", "&#x", "&#0;", "&", "<", "</", "<!--", "<![CDATA[", "\"", "-" });

    // Stops early once everything is gone, since a remainder by a size of zero is undefined.
    for (auto accidents = 1 + random() % 3; accidents > 0 && ! bytes.empty(); --accidents)
    {
        const auto position = random() % bytes.size();
        const auto& word = awkward[random() % awkward.size()];

        switch (random() % 8)
        {
            case 0: bytes.resize (position); break;
            case 1: bytes.erase (position, random() % 40); break;
            case 2: bytes.insert (position, bytes.substr (random() % bytes.size(), random() % 40)); break;
            case 3:
            case 4: bytes.replace (position, word.size(), word); break;
            default: bytes[position] = static_cast<char> (random()); break;
        }
    }

    return bytes;
}
} // namespace tvl::test
