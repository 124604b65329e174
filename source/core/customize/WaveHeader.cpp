/*
 * Finds the audio in a RIFF or RF64 stream and describes its layout. After the outer header it
 * walks from chunk to chunk, gathering the format and the tempo, until the first "data" chunk that
 * is not empty ends the walk. Chunks read themselves from the stream as they are constructed, so
 * the order of the statements must follow the order of the file. The format has to come before the
 * audio.
 */
#include "customize/WaveHeader.h"

#include "processor/SampleRateConverter.h"

namespace tvl
{
namespace
{
enum class Codec
{
    integer = 1,
    floatingPoint = 3,
    extensible = 0xfffe
};

struct Encoding
{
    Codec codec;
    int bits;
    SampleFormat format;
};

// A codec and bit depth that are not paired here are refused, such as 64-bit floating point.
constexpr auto encodings = std::to_array<Encoding> ({ { Codec::integer, 8, SampleFormat::unsigned8 },
                                                      { Codec::integer, 16, SampleFormat::signed16 },
                                                      { Codec::integer, 24, SampleFormat::signed24 },
                                                      { Codec::integer, 32, SampleFormat::signed32 },
                                                      { Codec::floatingPoint, 32, SampleFormat::float32 } });

/** The least that each chunk must hold. */
constexpr int formatBytes = 16;
// The 16 bytes above, 8 that are skipped, 2 for the codec and 14 for the ending of the GUID.
constexpr int extensibleFormatBytes = 40;
constexpr int tempoBytes = 8;
constexpr int ds64Bytes = 28;

/** Keeps a huge file of zeros, which reads as one empty chunk after another, from stalling the load. */
constexpr int mostChunks = 10000;

int readUint16 (juce::InputStream& in)
{
    // Without the cast, 0xfffe would come out as -2 and never match the extensible codec.
    return static_cast<std::uint16_t> (in.readShort());
}

std::int64_t readUint32 (juce::InputStream& in)
{
    return static_cast<std::uint32_t> (in.readInt());
}

/** A size beyond the file's own means no more than "up to the end". */
std::int64_t readSize64 (juce::InputStream& in)
{
    // Read as unsigned, a size with its top bit set is huge rather than negative, and is cut down
    // to the file's length.
    const auto size = static_cast<std::uint64_t> (in.readInt64());
    return static_cast<std::int64_t> (std::min (size, static_cast<std::uint64_t> (in.getTotalLength())));
}

std::string readId (juce::InputStream& in)
{
    // If the stream ends early, the zeros that remain match none of the known names.
    std::string id (4, '\0');
    in.read (id.data(), 4);
    return id;
}

struct Chunk
{
    explicit Chunk (juce::InputStream& in) : id (readId (in)), size (readUint32 (in)), start (in.getPosition()) {}

    /** Chunks are padded to an even length. */
    std::int64_t next() const { return start + size + (size & 1); }

    // The members are initialised in the order of their declaration, and the first two move the
    // stream on. Reordering them would mix up the fields.
    std::string id;
    std::int64_t size;
    std::int64_t start;
};

struct Container
{
    std::int64_t end;

    /** RF64 keeps the size of the audio here, because the "data" chunk's own field may be too small for it. */
    std::optional<std::int64_t> dataBytes;
};

std::optional<Container> readContainer (juce::InputStream& in)
{
    const Chunk outer (in);

    if (readId (in) != "WAVE")
        return std::nullopt;

    // The outer size also counts the "WAVE" just read. With the size field ending at byte 8, a
    // size of 36 puts the end at 44.
    if (outer.id == "RIFF")
        return Container { outer.start + outer.size, std::nullopt };

    const Chunk sizes (in);

    if (outer.id != "RF64" || sizes.id != "ds64" || sizes.size < ds64Bytes)
        return std::nullopt;

    // Braces evaluate from left to right, so the first number read is the file's size and the
    // second the audio's.
    const Container container { outer.start + readSize64 (in), readSize64 (in) };
    in.setPosition (sizes.next());
    return container;
}

/** An extensible header names its codec by a GUID: the usual tag, followed by a fixed ending. */
Codec readSubFormat (juce::InputStream& in)
{
    constexpr std::array<std::uint8_t, 14> standardEnding {
        0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71
    };
    constexpr int bytesBeforeGuid = 8;

    in.skipNextBytes (bytesBeforeGuid);
    const auto codec = static_cast<Codec> (readUint16 (in));
    std::array<std::uint8_t, standardEnding.size()> ending {};
    in.read (ending.data(), static_cast<int> (ending.size()));
    // With another ending the codec stays extensible, which no encoding lists, so the format is
    // refused.
    return ending == standardEnding ? codec : Codec::extensible;
}

bool readFormat (juce::InputStream& in, const Chunk& chunk, WaveHeader& header)
{
    auto codec = static_cast<Codec> (readUint16 (in));
    const int channels = readUint16 (in);
    const auto rateHz = readUint32 (in);
    // The value is not needed, but reading it brings the stream to the next field.
    [[maybe_unused]] const auto bytesPerSecond = readUint32 (in);
    const int blockAlign = readUint16 (in);
    const int bits = readUint16 (in);

    if (codec == Codec::extensible && chunk.size >= extensibleFormatBytes)
        codec = readSubFormat (in);

    const auto* encoding =
        std::ranges::find_if (encodings, [&] (auto e) { return e.codec == codec && e.bits == bits; });

    // The header is written only once all checks have passed, so a channel count of 0 goes on
    // meaning that no format has been read.
    if (chunk.size < formatBytes || encoding == encodings.end() || channels == 0 || rateHz == 0
        || rateHz > SampleRateConverter::highestRateHz)
        return false;

    header.format = encoding->format;
    header.channels = channels;
    // Block alignment may add padding but never cut a frame short: two channels of 24 bits take 6
    // bytes even if the file says 4. The result is at least 1, so it can be divided by.
    header.frameBytes = std::max (blockAlign, channels * bits / 8);
    header.sampleRateHz = static_cast<int> (rateHz);
    return true;
}
} // namespace

std::optional<WaveHeader> readWaveHeader (juce::InputStream& in)
{
    const auto container = readContainer (in);
    WaveHeader header;

    for (int i = 0; container && i < mostChunks && in.getPosition() < container->end && ! in.isExhausted(); ++i)
    {
        const Chunk chunk (in);

        if (chunk.id == "fmt " && chunk.size > 0 && ! readFormat (in, chunk, header))
            return std::nullopt;

        if (chunk.id == "tvl1" && chunk.size >= tempoBytes)
        {
            header.tempo = in.readInt();
            header.sync = in.readInt() != 0;
        }

        // An RF64 size from the container takes the place of the chunk's own. If the size is 0,
        // the walk goes on.
        if (const auto dataBytes = container->dataBytes.value_or (chunk.size); chunk.id == "data" && dataBytes > 0)
        {
            if (header.channels == 0)
                return std::nullopt;

            header.dataPosition = chunk.start;
            // A last frame that is cut off does not count: 1003 bytes at 4 to a frame make 250
            // frames.
            header.frames = std::min<std::int64_t> (dataBytes, in.getNumBytesRemaining()) / header.frameBytes;
            return header;
        }

        // The position is worked out from the chunk's start, so it does not matter how much of the
        // chunk was read above.
        in.setPosition (chunk.next());
    }

    return std::nullopt;
}
} // namespace tvl
