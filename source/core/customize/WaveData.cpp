/*
 * Turns a range of a WAV file's frames into stereo at the engine's rate. The bytes are read in
 * pieces, and each piece passes through two decoders, one for each side, which pick out their
 * channel and convert its rate where needed. The decoders last for the whole load, so the pieces
 * must reach them in the file's order.
 */
#include "customize/WaveData.h"

#include "processor/SampleRateConverter.h"

#include <bit>

namespace tvl
{
namespace
{
/** More than a bank holds, at every rate up to 192 kHz. */
constexpr std::int64_t mostSourceFrames = 3'145'792;

/** Files are decoded piece by piece, so a load needs hardly more memory than the samples themselves. */
constexpr int bytesPerPiece = 65536;

/** Not sound but damage, and enough to overflow the effects' filters. */
constexpr float absurdLevel = 1.0e5f;

float decodeSample (const std::uint8_t* bytes, SampleFormat format)
{
    using juce::ByteOrder;

    switch (format)
    {
        // Unsigned bytes have their zero at 128: 0 gives -1, and 192 gives 0.5.
        case SampleFormat::unsigned8: return static_cast<float> (*bytes - 128) * 0x1p-7f;
        case SampleFormat::signed16: return static_cast<std::int16_t> (ByteOrder::littleEndianShort (bytes)) * 0x1p-15f;
        case SampleFormat::signed24:
            // Only the top byte is signed and carries the sign. Three bytes of 0xff give -65536 +
            // 65535 = -1, the smallest step below zero.
            return static_cast<float> (static_cast<std::int8_t> (bytes[2]) * 0x10000
                                       + ByteOrder::littleEndianShort (bytes))
                   * 0x1p-23f;
        case SampleFormat::signed32:
            return static_cast<float> (static_cast<std::int32_t> (ByteOrder::littleEndianInt (bytes))) * 0x1p-31f;
        case SampleFormat::float32: break;
    }

    const auto sample = std::bit_cast<float> (ByteOrder::littleEndianInt (bytes));
    // A NaN fails this comparison too, so it becomes silence just as an infinity does.
    return std::abs (sample) <= absurdLevel ? sample : 0.0f;
}

/** Takes one side of a file from its bytes to the engine's rate. */
class SideDecoder
{
public:
    SideDecoder (const WaveHeader& fileHeader, int channel)
        : header (fileHeader),
          offsetBytes (std::min (channel, header.channels - 1) * (header.frameBytes / header.channels))
    {
        converter.init (header.sampleRateHz, engineRateHz);
    }

    /** The samples are valid until the next call. */
    std::span<const float> decodeFrames (std::span<const std::uint8_t> frames)
    {
        decoded.resize (frames.size() / header.frameBytes);

        for (std::size_t i = 0; i < decoded.size(); ++i)
            decoded[i] = decodeSample (&frames[i * header.frameBytes + offsetBytes], header.format);

        if (header.sampleRateHz == engineRateHz)
            return decoded;

        converted.resize (converter.maxOutputFor (decoded.size()));
        // The buffer has room for the most that can come out; only the part really written is
        // passed on.
        return std::span (converted).first (converter.process (decoded, converted));
    }

private:
    // Must stay in front of offsetBytes, whose initial value is worked out from it. The caller's
    // header has to outlive the decoder.
    const WaveHeader& header;
    const int offsetBytes;
    SampleRateConverter converter;
    std::vector<float> decoded, converted;
};
} // namespace

std::vector<Frame> readWaveData (juce::InputStream& in, const WaveHeader& header, std::int64_t start, std::int64_t end,
                                 std::size_t roomFrames)
{
    // The room counts frames at the engine's rate, so it is converted to the file's. At twice the
    // engine's rate, 1000 frames of room call for 2002 from the file.
    const auto framesToFillRoom = static_cast<std::int64_t> (roomFrames) * header.sampleRateHz / engineRateHz + 2;
    const auto sourceFrames = std::min ({ end - start, framesToFillRoom, mostSourceFrames });
    // Frames of 4 bytes give 16384 to a piece. A frame may be larger than a whole piece, and
    // without the lower limit of 1 the loop below would never advance.
    const std::int64_t framesPerPiece = std::max (1, bytesPerPiece / header.frameBytes);

    std::vector<Frame> frames;
    frames.reserve (
        std::min (roomFrames, static_cast<std::size_t> (sourceFrames * engineRateHz / header.sampleRateHz + 1)));

    SideDecoder leftDecoder (header, 0), rightDecoder (header, 1);
    std::vector<std::uint8_t> piece;
    in.setPosition (header.dataPosition + start * header.frameBytes);

    for (auto remaining = sourceFrames; remaining > 0; remaining -= framesPerPiece)
    {
        piece.resize (static_cast<std::size_t> (std::min (remaining, framesPerPiece) * header.frameBytes));

        // A short read ends the load, but the pieces decoded before it are kept.
        if (in.read (piece.data(), static_cast<int> (piece.size())) != std::ssize (piece))
            break;

        // Both sides get the same bytes and the same rates, so one index serves for both.
        const auto left = leftDecoder.decodeFrames (piece), right = rightDecoder.decodeFrames (piece);

        for (std::size_t i = 0; i < left.size() && frames.size() < roomFrames; ++i)
            frames.push_back ({ left[i], right[i] });
    }

    return frames;
}
} // namespace tvl
