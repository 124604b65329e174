#include "LibraryRig.h"

#include <cmath>
#include <numbers>

namespace tvl::test
{
namespace
{
constexpr auto hostRatesHz = { 8000, 11025, 22050, 32000, 44100, 48000, 88200, 96000, 176400, 192000, 352800, 384000 };

/** How far the output is from the input of 32 frames before, once the plug-in has faded in. */
float errorAfter32Frames (LibraryRig& plugin, Excerpt input)
{
    constexpr int fadeFrames = blocks (5);
    const auto output = plugin.play (input);

    return largestDifference (from (output, fadeFrames + 32), from (input.first (input.size() - 32), fadeFrames));
}

/** How far the worst frame is from where the two before it lead a pure tone. A lost or repeated frame stands out. */
double largestKink (Excerpt tone, double frequencyHz, double rateHz)
{
    const auto turn = static_cast<float> (2.0 * std::cos (2.0 * std::numbers::pi * frequencyHz / rateHz));
    Signal kinks;

    for (std::size_t frame = 2; frame < tone.size(); ++frame)
        kinks.push_back (tone[frame] - turn * tone[frame - 1] + tone[frame - 2]);

    return peak (kinks);
}

TEST (Library, At48kHzTheInputComesBackExactly32FramesLate)
{
    const auto input = noise (0.5f, seconds (0.3));

    for (const auto blockSize : { 1, 50, 4099 })
    {
        LibraryRig plugin ({ .blockFrames = blockSize });

        EXPECT_EQ (plugin.record().initialDelay, 32);
        EXPECT_EQ (errorAfter32Frames (plugin, input), 0.0f) << "blocks of " << blockSize;
    }
}

TEST (Library, PlaysInMono)
{
    LibraryRig plugin ({ .numChannels = 1 });
    const auto input = sine (440.0, 0.5f, seconds (0.1));

    EXPECT_EQ (errorAfter32Frames (plugin, input), 0.0f);
}

TEST (Library, AToneCrossesAtEveryRateWithItsLevelAndWithoutAGlitch)
{
    constexpr double toneHz = 1000.0;
    constexpr float amplitude = 0.5f;
    LibraryRig plugin;

    // However the host cuts its blocks, no frame may go missing between the two rates.
    for (const auto rateHz : hostRatesHz)
        for (const int blockSize : { 1, 137, 4099 })
        {
            SCOPED_TRACE (testing::Message() << rateHz << " Hz in blocks of " << blockSize);
            plugin.resume ({ .rateHz = rateHz, .blockFrames = blockSize });

            const auto output = plugin.play (sine (toneHz, amplitude, rateHz / 4, rateHz));
            const auto settled = from (output, rateHz / 20);
            const auto steepestStep = amplitude * 2.0 * std::sin (std::numbers::pi * toneHz / rateHz);

            EXPECT_NEAR (decibels (amplitudeAt (settled, toneHz, rateHz) / amplitude), 0.0, 0.2);
            EXPECT_LT (largestKink (settled, toneHz, rateHz), 0.1 * steepestStep);
        }
}

TEST (Library, ReportsItsTrueDelayAtEveryRate)
{
    LibraryRig plugin;

    for (const auto rateHz : hostRatesHz)
    {
        plugin.resume ({ .rateHz = rateHz });

        const auto clickFrame = rateHz / 20;
        const auto output = plugin.play (impulse (clickFrame, 0.5f, rateHz / 10));

        EXPECT_NEAR (peakPosition (output) - clickFrame, plugin.record().initialDelay, 1) << rateHz;
    }
}
} // namespace
} // namespace tvl::test
