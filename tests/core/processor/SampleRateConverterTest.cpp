/*
 * Checks a streaming converter between sample rates by sending it sine tones and comparing what
 * comes out with the ideal tone. One convert() overload cuts the input into pieces for a converter
 * that the caller keeps, so its state carries over from piece to piece and from call to call. The
 * other overload sets up a new converter for each call and hands it to the first. The tests cover
 * accuracy, the removal of tones too high for the output rate, independence from the piece length,
 * and reset() after refused rates.
 */
#include "processor/SampleRateConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tvl::test
{
namespace
{
using Samples = std::vector<float>;

double toneAt (double position, double frequencyHz, int rateHz)
{
    return std::sin (2.0 * std::numbers::pi * frequencyHz * position / rateHz);
}

Samples tone (double frequencyHz, int rateHz, int length)
{
    Samples samples;

    for (int i = 0; i < length; ++i)
        samples.push_back (static_cast<float> (toneAt (i, frequencyHz, rateHz)));

    return samples;
}

/** Each piece gets exactly the room that the converter asks for, so the sanitizer sees any sample too many. */
Samples convert (SampleRateConverter& converter, std::span<const float> input, std::size_t pieceLength = 1000)
{
    Samples output;

    while (! input.empty())
    {
        const auto piece = input.first (std::min (pieceLength, input.size()));
        Samples room (converter.maxOutputFor (piece.size()));
        // process() returns how many samples it wrote. The room is cut to that count, or unused
        // zeros would end up in the stream.
        room.resize (converter.process (piece, room));
        output.insert (output.end(), room.begin(), room.end());
        input = input.subspan (piece.size());
    }

    return output;
}

Samples convert (int fromRateHz, int toRateHz, const Samples& input, std::size_t pieceLength = 1000)
{
    SampleRateConverter converter;
    EXPECT_TRUE (converter.init (fromRateHz, toRateHz));
    return convert (converter, input, pieceLength);
}

/** How far a converted 1 kHz tone strays from the ideal one, 14 input samples late, once the filter has filled. */
double worstToneError (int fromRateHz, int toRateHz)
{
    const int inputFrames = fromRateHz / 4;
    const auto output = convert (fromRateHz, toRateHz, tone (1000.0, fromRateHz, inputFrames));
    // From 8000 to 48000 Hz, 2000 input samples should give 12000 output samples, with 4 to spare
    // either way.
    EXPECT_NEAR (static_cast<double> (output.size()), 1.0 * inputFrames * toRateHz / fromRateHz,
                 1.0 + 0.5 * toRateHz / fromRateHz);
    double worst = 0.0;

    for (std::size_t i = output.size() / 10; i < output.size(); ++i)
    {
        // From 44100 to 48000 Hz, output 1200 belongs to input position 1200 * 44100 / 48000 - 14
        // = 1088.5.
        const double position = static_cast<double> (i) * fromRateHz / toRateHz - 14.0;
        worst = std::max (worst, std::abs (output[i] - toneAt (position, 1000.0, fromRateHz)));
    }

    return worst;
}
} // namespace

TEST (SampleRateConverter, AToneKeepsItsPitchLevelAndTimingBothWays)
{
    for (int rateHz : { 8000, 11025, 22050, 32000, 44100, 44101, 48000, 88200, 96000, 192000, 352800, 384000 })
    {
        // The filter is short, so it droops a little when the rate falls far. 0.015 is 0.13 dB.
        const double tolerance = rateHz < 22050 ? 0.015 : 0.002;
        EXPECT_LT (worstToneError (rateHz, 48000), tolerance) << "from " << rateHz;
        EXPECT_LT (worstToneError (48000, rateHz), tolerance) << "to " << rateHz;
    }
}

TEST (SampleRateConverter, WhatTheLowerRateCannotHoldIsRemoved)
{
    // 30 kHz lies above 24 kHz, half the output rate, and would fold down to 18 kHz if it were let
    // through. The first 100 outputs are skipped because the abrupt start of the tone is not a
    // pure tone.
    const auto output = convert (96000, 48000, tone (30000.0, 96000, 4000));

    for (float sample : std::span (output).subspan (100))
        ASSERT_LT (std::abs (sample), 0.01f);
}

TEST (SampleRateConverter, PiecesOfAnyLengthGiveTheSameStream)
{
    const auto input = tone (3000.0, 48000, 3000);

    // From 384000 to 1000 Hz an output falls due once in 384 inputs, so many pieces yield nothing
    // and the position has to carry over between them.
    for (auto [from, to] : { std::pair { 44100, 48000 }, { 48000, 11025 }, { 8000, 48000 }, { 384000, 1000 } })
        for (std::size_t pieceLength : { 1, 7, 256, 257 })
            EXPECT_EQ (convert (from, to, input, pieceLength), convert (from, to, input, input.size()))
                << from << " to " << to << " in pieces of " << pieceLength;
}

TEST (SampleRateConverter, AResetForgetsTheStreamAndARefusedRateChangesNothing)
{
    const auto input = tone (3000.0, 44100, 333);
    SampleRateConverter converter;
    ASSERT_TRUE (converter.init (44100, 48000));
    const auto fresh = convert (converter, input);

    // Had a refused init() altered the ratio, the run after the reset would differ from the first
    // one.
    for (auto [from, to] : { std::pair { 0, 48000 }, { -44100, 48000 }, { 48000, 0 }, { 48000, 1'000'001 } })
        EXPECT_FALSE (converter.init (from, to));

    converter.reset();
    EXPECT_EQ (convert (converter, input), fresh);

    converter.reset();
    // The 14 samples of delay therefore lie in what the outputs contain, not in outputs held back.
    EXPECT_EQ (convert (converter, std::span (input).first (1)).size(), 1u) << "the first output waits for nothing";
}
} // namespace tvl::test
