// What loading a customization file costs in time and in memory. The memory figures are resident memory after the
// load, less what was resident before it: a load should keep the samples and nothing else.

#include "ResidentMemory.h"
#include "customize/CustomizeFile.h"

#include <benchmark/benchmark.h>

#include <iomanip>
#include <sstream>

namespace tvl::bench
{
namespace
{
constexpr int slotFrames = SampleBanks::framesPerBank / numPads;
constexpr double bankMib = numBanks * SampleBanks::framesPerBank * sizeof (Frame) / 0x1p20;

std::string littleEndian (std::uint32_t value, int numBytes)
{
    std::string bytes;

    for (int i = 0; i < numBytes; ++i)
        bytes += static_cast<char> (value >> (8 * i));

    return bytes;
}

/** A 16-bit stereo tone that fills a quarter of a bank at the given rate. */
std::string waveFile (int rateHz)
{
    const auto frames = static_cast<std::uint32_t> (std::int64_t { slotFrames } * rateHz / engineRateHz);
    std::string data;
    data.reserve (frames * 4);

    for (std::uint32_t i = 0; i < frames; ++i)
    {
        const auto sample = static_cast<std::uint32_t> (std::lround (8192.0 * std::sin (0.05 * i)));
        data += littleEndian (sample, 2) + littleEndian (sample, 2);
    }

    const auto format =
        littleEndian (1, 2) + littleEndian (2, 2) + littleEndian (static_cast<std::uint32_t> (rateHz), 4)
        + littleEndian (static_cast<std::uint32_t> (rateHz) * 4, 4) + littleEndian (4, 2) + littleEndian (16, 2);
    const auto chunks = "fmt " + littleEndian (16, 4) + format + "data" + littleEndian (frames * 4, 4) + data;
    return "RIFF" + littleEndian (static_cast<std::uint32_t> (chunks.size() + 4), 4) + "WAVE" + chunks;
}

/** A folder with a customization file that fills all sixteen slots, and one that names no sample. */
struct Sets
{
    explicit Sets (int rateHz)
    {
        folder.createDirectory();
        const auto sample = folder.getChildFile ("tone.wav");
        const auto wave = waveFile (rateHz);
        sample.replaceWithData (wave.data(), wave.size());

        juce::String slots;

        for (int bank = 1; bank <= numBanks; ++bank)
            for (int pad = 1; pad <= numPads; ++pad)
                slots << "<Bank" << bank << "Slot" << pad << "><File>" << sample.getFullPathName()
                      << "</File><Start>0</Start><End>99999999</End></Bank" << bank << "Slot" << pad << ">";

        const juce::String root = "<?xml version=\"1.0\"?>\n<TVL-7742 version=\"1.0\"><KzoneFx>";
        full.replaceWithText (root + "<Sampler>" + slots + "</Sampler></KzoneFx></TVL-7742>");
        empty.replaceWithText (root + "</KzoneFx></TVL-7742>");
    }

    ~Sets() { folder.deleteRecursively(); }

    const juce::File folder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("tvl-" + juce::Uuid().toString());
    const juce::File full = folder.getChildFile ("full.QTD"), empty = folder.getChildFile ("empty.QTD");
};

std::string mib (double value)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision (1) << value << " MiB";
    return text.str();
}

/** Loads the full set, loads it again, and then loads the empty set. */
void memoryOfLoads (benchmark::State& state)
{
    const Sets sets (static_cast<int> (state.range (0)));

    for ([[maybe_unused]] auto _ : state)
    {
        CustomizeFile file;
        const double before = residentMib();
        file.load (sets.full);
        const double loaded = residentMib();
        file.load (sets.full);
        const double reloaded = residentMib();
        file.load (sets.empty);
        const double emptied = residentMib();

        state.SetLabel ("loaded " + mib (loaded - before) + ", reloaded " + mib (reloaded - before) + ", emptied "
                        + mib (emptied - before) + "; the samples alone are " + mib (bankMib));
    }
}

/** The time to load sixteen slots that fill all four banks: 65.5 s of stereo audio at the engine's rate. */
void timeOfLoad (benchmark::State& state)
{
    const Sets sets (static_cast<int> (state.range (0)));
    CustomizeFile file;

    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize (file.load (sets.full));
}
} // namespace

BENCHMARK (memoryOfLoads)->Arg (48000)->Arg (44100)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (timeOfLoad)->Arg (48000)->Arg (44100)->Unit (benchmark::kMillisecond);
} // namespace tvl::bench
