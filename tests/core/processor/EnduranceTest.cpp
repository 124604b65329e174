// The whole plug-in played at random for a long time, as a careless host and a restless player would.
//
// TVL_ENDURANCE_MINUTES sets how much of the song the careless host plays, a minute unless set, and
// TVL_ENDURANCE_SEED another of its moods.
#include "core/customize/Fixtures.h"
#include "support/MessageLoop.h"
#include "support/ProcessorRig.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>

namespace tvl::test
{
namespace
{
constexpr auto hostRatesHz = std::to_array<double> (
    { 8000, 11025, 16000, 22050, 32000, 44100, 48000, 88200, 96000, 176400, 192000, 352800, 384000 });

/** Each family keeps within its own bound for a full-scale input, and in the chain they may multiply: beyond their
    product, the plug-in has run away.
*/
constexpr float runawayPeak = 2000.0f;

double setting (const char* name, double otherwise)
{
    const char* text = std::getenv (name);
    return text != nullptr ? std::atof (text) : otherwise;
}

/** The section of a customization file that holds the options of one family. */
const char* sectionName (CustomizeSection section)
{
    switch (section)
    {
        case CustomizeSection::isolate: return "IsolateFx";
        case CustomizeSection::scene: return "SceneFx";
        case CustomizeSection::release: return "ReleaseFx";
        case CustomizeSection::kzone: return "KzoneFx";
    }

    return "";
}

/** Hands out everything at random, but always the same for one seed. */
struct Dice
{
    int below (int count) { return static_cast<int> (random() % static_cast<unsigned> (count)); }
    bool chance (double probability) { return std::uniform_real_distribution() (random) < probability; }
    double between (double low, double high) { return std::uniform_real_distribution (low, high) (random); }

    std::mt19937 random;
};

/** A customization file with every option at random and samples of every kind in some of the slots. */
juce::File writeRandomCustomization (const ScratchFolder& folder, Dice& dice, int number)
{
    std::map<CustomizeSection, Bytes> sections;

    for (const auto& row : customizeRows)
    {
        Bytes options;

        for (const auto& option : row.options)
            options += element (option.name, std::to_string (dice.below (option.maximum + 1)));

        sections[row.section] += element (row.name, options);
    }

    Bytes slots;

    for (int bank = 1; bank <= numBanks; ++bank)
        for (int pad = 1; pad <= numPads; ++pad)
        {
            if (dice.chance (0.5))
                continue;

            const WaveFormat format { .codec = dice.chance (0.2) ? WaveFormat::floatingPoint : WaveFormat::integer,
                                      .bits = std::array { 8, 16, 24, 32 }[static_cast<std::size_t> (dice.below (4))],
                                      .channels = 1 + dice.below (3),
                                      .rateHz = std::array { 11025, 22050, 44100, 48000,
                                                             96000 }[static_cast<std::size_t> (dice.below (5))] };
            const auto frames = 1 + dice.below (format.rateHz);
            const auto tone = sine (dice.between (40.0, 4000.0), 0.9f, frames, format.rateHz);
            const auto name = juce::String::formatted ("set%d/sample%d%d.wav", number, bank, pad);
            const auto file =
                folder.write (name, format.file (tone, tempoChunk (dice.below (100000), dice.chance (0.5))));
            const auto start = dice.below (frames);
            slots += slotElement (bank, pad, file.getFullPathName(), start, start + dice.below (frames + 100));
        }

    sections[CustomizeSection::isolate] = element ("Lock", "0") + sections[CustomizeSection::isolate];
    sections[CustomizeSection::scene] = element ("Lock", "1") + sections[CustomizeSection::scene];
    sections[CustomizeSection::kzone] += element ("Sampler", slots);

    Bytes content;

    for (const auto& [section, elements] : sections)
        content += element (sectionName (section), elements);

    return folder.write (juce::String::formatted ("set%d.QTD", number), document (content));
}

/** One instance, fed by a host that changes everything it may, whenever it likes, in blocks of any length. */
class CarelessHost : public ProcessorRig
{
public:
    explicit CarelessHost (unsigned seed) : dice { std::mt19937 (seed) }
    {
        blockLengths = [this] { return dice.below (2 * announcedBlockSize + 100); };
    }

    /** Does something unsettling, then plays a stretch of the song. Gives that stretch's loudest sample. */
    float playAStretch()
    {
        upsetSomething();
        Signal input (static_cast<std::size_t> (dice.between (0.02, 0.4) * rateHz));

        for (auto& frame : input)
        {
            const auto noise = static_cast<float> (dice.between (-0.25, 0.25));
            frame = { noise, static_cast<float> (0.25 * std::sin (phase += 0.05)) - noise };
        }

        songSeconds += static_cast<double> (input.size()) / rateHz;
        return peak (play (input));
    }

    double songSeconds = 0.0;
    int customizationsLoaded = 0;

private:
    void upsetSomething()
    {
        switch (dice.below (12))
        {
            case 0: prepare (hostRatesHz[dice.below (std::ssize (hostRatesHz))]); break;
            case 1:
                processor->releaseResources();
                prepare (rateHz);
                break;
            case 2: playHead.bpm = dice.between (40.0, 999.0); break;
            case 3: playHead.ppq = dice.between (-16.0, 1000.0); break;
            case 4: playHead.playing = ! playHead.playing; break;
            case 5: saveOrRestore(); break;
            case 6: loadACustomization(); break;
            case 7: deliverMessages(); break;
            default: automate (1 + dice.below (6));
        }
    }

    void automate (int count)
    {
        for (int i = 0; i < count; ++i)
        {
            auto* parameter = processor->getParameters()[dice.below (numHostParams)];
            parameter->setValue (static_cast<float> (dice.chance (0.3) ? dice.below (2) : dice.between (0.0, 1.0)));
        }
    }

    void saveOrRestore()
    {
        if (projects.empty() || dice.chance (0.5))
        {
            juce::MemoryBlock chunk;
            processor->getStateInformation (chunk);
            projects.push_back (std::move (chunk));
        }
        else
        {
            const auto& chunk = projects[static_cast<std::size_t> (dice.below (std::ssize (projects)))];
            processor->setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
        }
    }

    void loadACustomization()
    {
        const auto file = writeRandomCustomization (folder, dice, customizationsLoaded);
        ASSERT_EQ (manager.loadCustomizeFile (file), FileResult::done);
        ++customizationsLoaded;
    }

    Dice dice;
    ScratchFolder folder;
    std::vector<juce::MemoryBlock> projects;
    double phase = 0.0;
};

/** An instance that plays an echo over a steady tone, and that the careless host's instance must never disturb. */
struct SteadyPlayer : ProcessorRig
{
    SteadyPlayer()
    {
        automate (Param::echo, 1);
        automate (Param::sceneVolume, 180);
        automate (Param::isoLow, 40);
    }

    Signal playABlock() { return play (between (tone, 0, 300)); }

    const Signal tone = sine (440.0, 0.5f, 300);
};
} // namespace

TEST (Endurance, TheWholePlugInPlayedAtRandomStaysFiniteAndBoundedAndLeavesItsNeighbourAlone)
{
    constexpr int steadyBlocks = 1000;
    std::vector<Signal> alone;

    {
        SteadyPlayer steady;

        for (int i = 0; i < steadyBlocks; ++i)
            alone.push_back (steady.playABlock());
    }

    SteadyPlayer steady;
    CarelessHost host (static_cast<unsigned> (setting ("TVL_ENDURANCE_SEED", 20261229)));

    for (int stretch = 0; host.songSeconds < 60.0 * setting ("TVL_ENDURANCE_MINUTES", 1.0); ++stretch)
    {
        const auto loudest = host.playAStretch();
        ASSERT_LT (loudest, runawayPeak) << "after " << host.songSeconds << " s of the song";

        if (stretch < steadyBlocks)
        {
            ASSERT_EQ (steady.playABlock(), alone[static_cast<std::size_t> (stretch)]) << "block " << stretch;
        }
    }

    EXPECT_GT (host.customizationsLoaded, 0);
}
} // namespace tvl::test
