/*
 * Turns WAV bytes into one float vector per channel, and back. Reading searches separately for the
 * "fmt " and "data" chunks, so their order is free, and the checked format then steers the sample
 * loop. The views passed between these steps point into the string that readWav holds, which must
 * outlive them. Writing builds chunks from the inside out, because a chunk's size precedes its
 * content.
 */
#include "WavFile.h"

#include "Failure.h"
#include "WholeFile.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tvl::host
{
namespace
{
static_assert (std::endian::native == std::endian::little, "Fields are copied as they lie in the file");

enum class Encoding : std::uint16_t
{
    integer = 1,
    floatingPoint = 3,
    extensible = 0xfffe
};

/** The start of the "fmt " chunk. */
struct Format
{
    // The fields are copied as one block of 16 bytes, so their order and widths must match the
    // file and leave no padding.
    Encoding encoding;
    std::uint16_t numChannels;
    std::uint32_t rateHz;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

constexpr std::size_t fileHeaderBytes = 12;
constexpr std::size_t chunkHeaderBytes = 8;
constexpr std::size_t subFormatOffset = 24;

template <typename Field>
Field fieldAt (std::string_view bytes, std::size_t offset)
{
    if (bytes.size() < offset + sizeof (Field))
        throw Failure ("the WAV header is cut short");

    Field field {};
    std::memcpy (&field, bytes.data() + offset, sizeof field);
    return field;
}

template <typename Field>
std::string bytesOf (const Field& field)
{
    return { reinterpret_cast<const char*> (&field), sizeof field };
}

// Programs that write to a pipe claim more data than follows, so a chunk ends with the file at the latest.
std::string_view findChunk (std::string_view file, const std::string& id)
{
    // The condition guarantees a whole chunk header, so reading the size cannot fail here.
    for (auto offset = fileHeaderBytes; offset + chunkHeaderBytes <= file.size();)
    {
        const std::size_t size = fieldAt<std::uint32_t> (file, offset + id.size());

        if (file.substr (offset).starts_with (id))
            return file.substr (offset + chunkHeaderBytes, size);

        // Chunks start at even offsets: one of 5 bytes at offset 12 puts the next at 12 + 8 + 5 +
        // 1 = 26.
        offset += chunkHeaderBytes + size + size % 2;
    }

    throw Failure ("the WAV file has no \"" + id + "\" chunk");
}

Format readFormat (std::string_view chunk)
{
    auto format = fieldAt<Format> (chunk, 0);

    // The extensible form keeps the real encoding in the first two bytes of its sub-format, so the
    // chunk must then hold at least 26 bytes.
    if (format.encoding == Encoding::extensible)
        format.encoding = fieldAt<Encoding> (chunk, subFormatOffset);

    const int bits = format.bitsPerSample;
    const bool isInteger = format.encoding == Encoding::integer && bits % 8 == 0 && bits >= 8 && bits <= 32;
    const bool isFloat = format.encoding == Encoding::floatingPoint && bits == 32;

    if (! isInteger && ! isFloat)
        throw Failure ("the samples are neither 8- to 32-bit integers nor 32-bit floats");

    if (format.numChannels != 1 && format.numChannels != 2)
        throw Failure ("the sound is neither mono nor stereo");

    if (format.rateHz < lowestRateHz || format.rateHz > highestRateHz)
        throw Failure ("a rate of " + std::to_string (format.rateHz) + " Hz cannot be played");

    return format;
}

// Takes one to four bytes, which readFormat ensures; none would make the shift below 32 bits wide,
// which is undefined.
float decodeSample (std::string_view bytes, Encoding encoding)
{
    std::uint32_t word = 0;
    std::memcpy (&word, bytes.data(), bytes.size());

    if (encoding == Encoding::floatingPoint)
        return std::bit_cast<float> (word);

    // Of all sizes, only the single byte is unsigned.
    if (bytes.size() == 1)
        word ^= 0x80;

    // Shifting the sample to the top of the word puts its sign bit in place and gives all sizes
    // one scale. The 16-bit 0x8000 becomes 0x80000000, thus -1; the byte 0xff becomes 0x7f000000,
    // thus 127/128.
    return static_cast<float> (std::bit_cast<std::int32_t> (word << (32 - 8 * bytes.size()))) * 0x1p-31f;
}

Audio decode (std::string_view file)
{
    if (file.size() < fileHeaderBytes || ! file.starts_with ("RIFF") || file.substr (chunkHeaderBytes, 4) != "WAVE")
        throw Failure ("not a WAV file");

    const auto format = readFormat (findChunk (file, "fmt "));
    const std::size_t sampleBytes = format.bitsPerSample / 8;
    Audio audio { static_cast<int> (format.rateHz), std::vector<std::vector<float>> (format.numChannels) };

    // Only whole frames are taken, so the channels stay equally long: 10 bytes of 16-bit stereo
    // give two frames, and the last 2 bytes are dropped.
    for (auto data = findChunk (file, "data"); data.size() >= sampleBytes * format.numChannels;)
    {
        for (auto& channel : audio.channels)
        {
            channel.push_back (decodeSample (data.substr (0, sampleBytes), format.encoding));
            data.remove_prefix (sampleBytes);
        }
    }

    return audio;
}

// Adds no pad byte, so the content must have an even length, as it has here: 18, 4 or a multiple
// of 4 bytes, and their even total.
std::string makeChunk (const std::string& id, const std::string& content)
{
    if (content.size() > std::numeric_limits<std::uint32_t>::max())
        throw Failure ("the sound is too long for a WAV file");

    return id + bytesOf (static_cast<std::uint32_t> (content.size())) + content;
}
} // namespace

Audio readWav (const std::filesystem::path& path)
{
    // Stays outside the try block because these failures already name the path.
    const auto file = readWholeFile (path);

    try
    {
        return decode (file);
    }
    catch (const Failure& failure)
    {
        throw Failure (path, failure.what());
    }
}

void writeWav (const std::filesystem::path& path, const Audio& audio)
{
    const auto numChannels = static_cast<std::uint16_t> (audio.channels.size());
    const auto frameBytes = static_cast<std::uint16_t> (numChannels * sizeof (float));
    const auto rateHz = static_cast<std::uint32_t> (audio.rateHz);
    const Format format { Encoding::floatingPoint, numChannels, rateHz, rateHz * frameBytes, frameBytes, 32 };
    const std::uint16_t extensionBytes = 0;

    std::string samples;

    // Interleaves the channels. The index is unchecked, so each channel needs at least numFrames()
    // samples.
    for (std::size_t frame = 0; frame < audio.numFrames(); ++frame)
        for (const auto& channel : audio.channels)
            samples += bytesOf (channel[frame]);

    const auto chunks = makeChunk ("fmt ", bytesOf (format) + bytesOf (extensionBytes))
                        + makeChunk ("fact", bytesOf (static_cast<std::uint32_t> (audio.numFrames())))
                        + makeChunk ("data", samples);

    writeWholeFile (path, makeChunk ("RIFF", "WAVE" + chunks));
}
} // namespace tvl::host
