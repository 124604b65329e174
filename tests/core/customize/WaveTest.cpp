/*
 * Builds WAVE files in memory and checks the frames that come back from readWaveHeader and
 * readWaveData. The path is the same throughout: a WaveFormat or the chunk helpers produce the
 * bytes, decode reads the header and then the audio from one stream, and the result is compared
 * with the signal that went in. An empty optional means that the header was refused, which the
 * tests keep apart from a file that decodes to few or no frames. The later tests turn to odd
 * layouts, refusals, the limit on frames and random damage.
 */
#include "customize/WaveData.h"

#include "Fixtures.h"
#include "SampleBanks.h"

#include <gmock/gmock.h>

namespace tvl::test
{
namespace
{
constexpr WaveFormat plain, floats { .codec = WaveFormat::floatingPoint, .bits = 32 };

/** Nothing if the header is refused. */
std::optional<Signal> decode (const Bytes& file, std::size_t roomFrames = SampleBanks::framesPerBank)
{
    // The stream reads the caller's bytes without copying them, so file has to outlive it.
    juce::MemoryInputStream in (file.data(), file.size(), false);
    const auto header = readWaveHeader (in);
    // The audio is read from where the header left the same stream, so the two calls cannot change
    // places. The range asked for is the whole file, from frame 0 to header->frames, and
    // roomFrames alone limits the result.
    return header ? std::optional (readWaveData (in, *header, 0, header->frames, roomFrames)) : std::nullopt;
}

/** Every width holds these exactly. */
const Signal exactFrames { { -1.0f, 0.0f }, { 127.0f / 128.0f, -1.0f / 128.0f }, { 0.5f, -0.25f } };
} // namespace

TEST (Wave, EveryWidthDecodesToItsLastBit)
{
    for (auto format :
         { WaveFormat { .bits = 8 }, plain, WaveFormat { .bits = 24 }, WaveFormat { .bits = 32 }, floats })
    {
        auto signal = exactFrames;
        // One step of the format: 2^(1 - bits), so 1/128 at 8 bits and 2^-23 at 24. A float holds
        // a power of two exactly, which is why the comparison below needs no tolerance.
        const float step = std::ldexp (1.0f, 1 - format.bits);
        signal.push_back ({ step, -step });

        for (bool extensible : { false, true })
        {
            // The loop variable is a copy, so each format can be tried with both kinds of header.
            format.extensible = extensible;
            EXPECT_EQ (decode (format.file (signal)), signal) << format.bits;
        }
    }
}

TEST (Wave, MonoFeedsBothSidesAndFurtherChannelsAreSteppedOver)
{
    // The right-hand values given here are 0, yet both sides are expected to carry the left one.
    EXPECT_EQ (decode (WaveFormat { .channels = 1 }.file (Signal { { 0.5f, 0.0f }, { -0.25f, 0.0f } })),
               (Signal { Frame::mono (0.5f), Frame::mono (-0.25f) }));
    EXPECT_EQ (decode (WaveFormat { .bits = 24, .channels = 5 }.file (exactFrames)), exactFrames);
    // 24-bit samples in four-byte containers: a reader that took the sample size from the bits
    // alone would drift by a byte per sample.
    EXPECT_EQ (decode (WaveFormat { .bits = 24, .paddingBytesPerSample = 1 }.file (exactFrames)), exactFrames);
}

TEST (Wave, FloatsThatAreNotSoundBecomeSilence)
{
    // 3.0e38f is finite but still has to come out as 0, while 1.5 and -2, though beyond full
    // scale, must pass unchanged.
    const Signal signal { { NAN, INFINITY }, { -INFINITY, 3.0e38f }, { 1.5f, -2.0f } };
    EXPECT_EQ (decode (floats.file (signal)), (Signal { {}, {}, { 1.5f, -2.0f } }));
}

TEST (Wave, OnlyTheAudioThatIsReallyThereIsRead)
{
    const auto data = plain.encode (exactFrames);
    const auto trailer = riffChunk ("LIST", "not audio at all");
    // In order: a chunk of odd length before the format, which needs a pad byte to keep the next
    // chunk aligned; an empty data chunk ahead of the real one; a data chunk given the size 1000
    // that ends in two stray bytes, too few for a frame; sizes of -1; and the 64-bit form.
    const auto files = std::to_array<Bytes> ({
        riffFile (riffChunk ("odd ", "abc") + plain.chunk() + riffChunk ("data", data) + trailer),
        riffFile (plain.chunk() + riffChunk ("none", "") + riffChunk ("data", "") + riffChunk ("data", data)),
        riffFile (plain.chunk() + riffChunk ("data", data + "xy", 1000)),
        riffChunk ("RIFF", "WAVE" + plain.chunk() + riffChunk ("data", data, -1), -1),
        rf64File (plain.chunk(), data, trailer),
    });

    for (const auto& file : files)
        EXPECT_EQ (decode (file), exactFrames) << &file - files.data();
}

TEST (Wave, WhatWouldPlayAsNoiseIsRefused)
{
    const auto data = riffChunk ("data", Bytes (64, 'x'));
    const auto withFormat = [&] (WaveFormat format) { return riffFile (format.chunk() + data); };
    // An extensible format chunk ends with the sub-format identifier, so changing the last byte
    // makes it a foreign one.
    auto foreignSubFormat = WaveFormat { .extensible = true }.chunk();
    foreignSubFormat.back() = 0;

    // The chunk cut to 14 bytes lacks its bits per sample. The chunk after it has the bytes of the
    // number 16 as its name, so a reader that ran past the end would find a believable width there
    // and accept the file.
    const auto files = std::to_array<Bytes> ({
        withFormat ({ .codec = 2 }),
        withFormat ({ .codec = 7, .bits = 8, .extensible = true }),
        withFormat ({ .codec = WaveFormat::floatingPoint, .bits = 64 }),
        withFormat ({ .codec = WaveFormat::floatingPoint, .bits = 16 }),
        withFormat ({ .bits = 12 }),
        withFormat ({ .channels = 0 }),
        withFormat ({ .rateHz = 0 }),
        withFormat ({ .rateHz = -1 }),
        riffFile (foreignSubFormat + data),
        riffFile (riffChunk ("fmt ", plain.chunk().substr (8, 14)) + riffChunk (littleEndian (16, 4), "") + data),
        riffFile (data),
        riffFile (plain.chunk()),
        riffFile (plain.chunk()) + data,
        riffChunk ("RIFF", "AVI " + plain.chunk() + data),
        riffChunk ("RIFX", "WAVE" + plain.chunk() + data),
        riffChunk ("RF64", "WAVE" + plain.chunk() + data),
        riffChunk ("RF64", "WAVE" + riffChunk ("ds64", Bytes (26, '\x01')) + plain.chunk() + data),
    });

    // The same builder must give a readable file for a good format, or the refusals below would
    // prove nothing.
    ASSERT_TRUE (decode (withFormat (plain)));

    for (const auto& file : files)
        EXPECT_FALSE (decode (file)) << &file - files.data();
}

TEST (Wave, AConvertedSampleFillsItsRoomToTheLastFrame)
{
    // At each rate the source must still exceed the room of 4001 frames after conversion, so a
    // converter that stops a frame early shows up as 4000.
    for (int rateHz : { 1, 11025, 44100, 192000 })
    {
        const auto file = WaveFormat { .rateHz = rateHz }.file (constant (0.5f, 20000));
        EXPECT_EQ (decode (file, 4001)->size(), 4001u) << rateHz;
    }
}

TEST (Wave, DamagedFilesGiveSoundOrNothing)
{
    const auto signal = noise (0.5f, 12);
    const WaveFormat wide { .bits = 24, .channels = 3, .rateHz = 32000, .extensible = true };
    const auto originals =
        std::to_array<Bytes> ({ plain.file (signal, tempoChunk (12000, true)), floats.file (signal), wide.file (signal),
                                rf64File (plain.chunk(), plain.encode (signal)) });
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random (1);

    for (int round = 0; round < 3000; ++round)
    {
        // A refusal counts as an empty signal, which has to pass both checks below. The 3000
        // rounds give each of the four originals 750 turns.
        const auto frames =
            decode (mutated (originals[round % std::size (originals)], random), 500).value_or (Signal {});
        ASSERT_LE (frames.size(), 500u);
        ASSERT_TRUE (std::isfinite (peak (frames)));
    }
}
} // namespace tvl::test
