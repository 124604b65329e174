/*
 * Fills the sampler's banks from WAV files. For each pad of each bank it chooses a file and a
 * range, decodes that range into what is left of the bank's room, and stores the frames, their
 * description and the name to show under one slot index. A pad whose file gives no frames leaves
 * its slot as it was and uses up no room.
 */
#include "customize/SamplerLoader.h"

#include "customize/ForeignInput.h"
#include "customize/WaveData.h"

#include <limits>

namespace tvl
{
namespace
{
/** 40 BPM. */
constexpr int slowestSyncTempo = 4000;

/** The part of a file that is to play in a slot, and the name to show for it. */
struct SlotSource
{
    juce::File file;
    juce::String name;
    std::int64_t start = 0;
    std::int64_t end = std::numeric_limits<std::int64_t>::max();
};

struct Sample
{
    std::vector<Frame> frames;
    SlotInfo info;
};

/** The path may come from either system. */
juce::String fileNameIn (const juce::String& path)
{
    // Without a separator the search gives -1, so the whole path is kept as the name.
    return path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
}

SlotSource findSource (const CustomizeValueBlock& values, const juce::String& folder, int bank, int pad)
{
    const auto& record = values.slots[SampleBanks::slotIndex (bank, pad)];

    // An empty path also ends the search here, so with default names off the sample folder stands
    // in only for a named file that is gone.
    if (! values.usesDefaultSampleNames)
        if (const auto named = resolvePath (record.path); record.path.isEmpty() || named.existsAsFile())
            return { named, named.getFileName(), record.start, record.end };

    // The copy in the sample folder is already cut to length, and goes by the name of its original.
    const auto defaultName = juce::String::formatted ("Sampler%d%d.wav", bank + 1, pad + 1);
    return { resolvePath (folder + defaultName), record.path.isEmpty() ? defaultName : fileNameIn (record.path) };
}

std::optional<Sample> loadSample (const SlotSource& source, std::size_t roomFrames, bool maySync)
{
    const auto in = openRegularFile (source.file);
    const auto header = in != nullptr ? readWaveHeader (*in) : std::nullopt;

    if (! header)
        return std::nullopt;

    // The start is clamped first because it is the lower bound for the end. With 1000 frames, a
    // range from 800 to 500 becomes 800 to 800, which decodes to nothing and leaves the slot
    // empty.
    const auto start = std::clamp<std::int64_t> (source.start, 0, header->frames);
    const auto end = std::clamp (source.end, start, header->frames);
    auto frames = readWaveData (*in, *header, start, end, roomFrames);

    if (frames.empty())
        return std::nullopt;

    // Start and end count the file's own frames, whereas the decoded frames are at the engine's
    // rate.
    return Sample { std::move (frames),
                    { .loaded = true,
                      .start = start,
                      .end = end,
                      .sampleRateHz = header->sampleRateHz,
                      .tempo = header->tempo,
                      .sync = maySync && header->sync && header->tempo >= slowestSyncTempo } };
}
} // namespace

SamplerWaves loadSamplerWaves (const CustomizeValueBlock& values, const juce::String& folder)
{
    auto banks = std::make_shared<SampleBanks>();
    SamplerWaves waves { banks, {}, {} };

    for (int bank = 0; bank < numBanks; ++bank)
    {
        // The pads of a bank share this room in order, so a long sample leaves less for those
        // after it.
        std::size_t roomFrames = SampleBanks::framesPerBank;

        for (int pad = 0; pad < numPads; ++pad)
        {
            const auto source = findSource (values, folder, bank, pad);

            if (auto sample = loadSample (source, roomFrames, pad == 0))
            {
                const int slot = SampleBanks::slotIndex (bank, pad);
                // This cannot wrap, as no sample is longer than the room passed in. The size must
                // be taken before the frames are moved away.
                roomFrames -= sample->frames.size();
                banks->slots[slot] = std::move (sample->frames);
                waves.slots[slot] = sample->info;
                waves.sampleNames[slot] = source.name;
            }
        }
    }

    return waves;
}
} // namespace tvl
