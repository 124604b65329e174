/*
 * Feeds arbitrary bytes to the plug-in's parsers and aborts on the first result that breaks a
 * promise. A parser may refuse its input, which is a normal outcome, so the checks apply only to
 * what it accepted. readChunk and readProject also save again and parse what was saved, which
 * tests the writer against the parser. readProject keeps one processor for the whole run, so its
 * result can depend on earlier inputs; the other readers keep nothing between calls.
 */
#include "fuzz/Readers.h"

#include "UnitSysEx.h"
#include "customize/ForeignInput.h"
#include "customize/OptionReader.h"
#include "customize/WaveData.h"
#include "parameters/Param.h"
#include "parameters/StateChunk.h"
#include "processor/Tvl7742pluginAudioProcessor.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tvl::fuzz
{
namespace
{
// Unlike assert, this stays active in builds with NDEBUG. The abort raises a signal, which
// libFuzzer records as a crash together with the input.
void require (bool promise, const char* what)
{
    if (! promise)
    {
        std::fprintf (stderr, "Broken promise: %s\n", what);
        std::abort();
    }
}

std::string_view textOf (std::span<const std::uint8_t> bytes)
{
    return { reinterpret_cast<const char*> (bytes.data()), bytes.size() };
}

// Compares bit patterns because == would call a NaN different from itself and 0.0f the same as
// -0.0f. Vectors of unequal length differ, since std::equal gets both ends.
bool sameBits (const std::vector<float>& a, const std::vector<float>& b)
{
    return std::equal (a.begin(), a.end(), b.begin(), b.end(),
                       [] (float x, float y)
                       { return std::bit_cast<std::uint32_t> (x) == std::bit_cast<std::uint32_t> (y); });
}

bool sameSettings (const LinkSettings& a, const LinkSettings& b)
{
    return a.plugAndPlay == b.plugAndPlay && a.bodyColourSetting == b.bodyColourSetting
           && a.unitBodyColour == b.unitBodyColour;
}

void requireWithinOptions (const CustomizeTable& table)
{
    for (const auto& row : customizeRows)
        for (const auto& option : row.options)
        {
            const auto value = table[row.entryOf (option)];
            require (value >= 0 && value <= option.maximum, "an option lies within its range");
        }
}
} // namespace

void readChunk (std::span<const std::uint8_t> bytes)
{
    const LinkSettings current;
    const auto chunk = readStateChunk (textOf (bytes), current);

    if (! chunk)
        return;

    require (chunk->values.size() <= numHostParams, "a chunk gives no more values than there are parameters");

    // A chunk may lack either section. The current settings or an empty source then take its
    // place, so the save below has something to write for each.
    const auto settings = chunk->settings.value_or (current);
    const auto source = chunk->customization.value_or (CustomizeSource {});

    // What a project restores from the text alone: the options, and no file read but the samples it names.
    const auto restored = CustomizeFile::restoredFrom (source);
    requireWithinOptions (restored.getCustomization().table);

    const auto saved = writeStateChunk (chunk->values, settings, source);
    const auto again = readStateChunk ({ static_cast<const char*> (saved.getData()), saved.getSize() }, current);

    // This must come first: the checks below dereference again and its optionals.
    require (again.has_value() && again->settings && again->customization, "a saved chunk reads back whole");
    require (sameBits (again->values, chunk->values), "the parameters survive a save");
    require (sameSettings (*again->settings, settings), "the settings survive a save");
    require (*again->customization == source, "the customization survives a save");
}

void readDocument (std::span<const std::uint8_t> bytes)
{
    const auto text = textFromUtf8 (textOf (bytes));

    if (! text)
        return;

    // A slot's bounds are kept as written: the loader fits them to the file.
    if (const auto values = parseDocuments (*text))
        requireWithinOptions (values->table);
}

void readWave (std::span<const std::uint8_t> bytes)
{
    // With false the stream refers to the bytes without copying them, so they must outlive it.
    juce::MemoryInputStream in (bytes.data(), bytes.size(), false);
    const auto header = readWaveHeader (in);

    if (! header)
        return;

    require (header->channels > 0 && header->sampleRateHz > 0, "a header has channels and a rate");
    require (header->frames >= 0 && header->frameBytes > 0, "a header counts whole frames");

    const auto size = static_cast<std::int64_t> (bytes.size());
    require (header->dataPosition >= 0 && header->dataPosition <= size, "the audio starts within the file");
    // Dividing the bytes that remain avoids the overflow that frames * frameBytes could meet. In a
    // file of 100 bytes with audio from 44 and 4 bytes a frame, at most 56 / 4 = 14 frames fit.
    // The checks above rule out a zero divisor and a negative remainder.
    require (header->frames <= (size - header->dataPosition) / header->frameBytes,
             "every frame that a header counts is in the file");

    // A small room keeps each run short; the decoder is the same for a bank's whole room.
    constexpr std::size_t roomFrames = 1 << 16;
    const auto frames = readWaveData (in, *header, 0, header->frames, roomFrames);

    require (frames.size() <= roomFrames, "a sample fits into its room");

    for (const auto& frame : frames)
        require (std::isfinite (frame.left) && std::isfinite (frame.right), "a sample is finite");
}

void readSysEx (std::span<const std::uint8_t> bytes)
{
    const auto reply = UnitSysEx::parseSysEx (bytes);

    if (const auto* status = std::get_if<UnitSysEx::Status> (&reply))
        require (status->bodyColour >= 0 && status->bodyColour < 256, "a status is one byte");
}

void readProject (std::span<const std::uint8_t> bytes)
{
    // One plug-in for every input, as a host keeps one while the user opens project after project. Both outlive the
    // program's end, because JUCE tears its own statics down before ours.
    static const auto* const juce = new juce::ScopedJuceInitialiser_GUI;
    static auto& processor = *new Tvl7742pluginAudioProcessor;
    // The comma expression prepares the processor once, on the first call, and yields true. Later
    // inputs therefore meet a plug-in that is already playing.
    static const bool prepared = juce != nullptr && (processor.prepareToPlay (48000.0, 256), true);

    processor.setStateInformation (bytes.data(), static_cast<int> (bytes.size()));

    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;

    for (int block = 0; block < 4 && prepared; ++block)
    {
        // processBlock works in place, so the last output is cleared before one impulse goes into
        // the first channel. Four blocks of 256 samples at 48 kHz make about 21 ms of sound.
        buffer.clear();
        buffer.setSample (0, 0, 1.0f);
        processor.processBlock (buffer, midi);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                require (std::isfinite (buffer.getSample (channel, i)), "a restored plug-in plays finite sound");
    }

    // A NaN fails both comparisons, so it is caught here as well.
    for (auto* parameter : processor.getParameters())
        require (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f, "a parameter lies within 0 and 1");

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    require (readStateChunk ({ static_cast<const char*> (saved.getData()), saved.getSize() }, {}).has_value(),
             "a restored plug-in saves a chunk that it can read");
}
} // namespace tvl::fuzz
