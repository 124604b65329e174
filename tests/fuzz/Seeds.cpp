// Writes a small corpus for each reader, so that a fuzzer starts from inputs that reach deep into it.
#include "core/customize/Fixtures.h"
#include "parameters/Param.h"
#include "parameters/StateChunk.h"
#include "support/UnitFrames.h"

#include <iostream>

namespace tvl::test
{
namespace
{
// An existing seed of the same name is replaced, so the program can run again over the same
// folder.
void writeSeed (const juce::File& folder, const juce::String& name, const Bytes& bytes)
{
    folder.createDirectory();
    folder.getChildFile (name).replaceWithData (bytes.data(), bytes.size());
}

Signal shortTone()
{
    Signal tone (64);

    // The first channel is a ramp that restarts every 16 frames and peaks at 0.5 * 15 / 16 =
    // 0.46875; the second stays at -0.25. The 64 frames hold four ramps, and the two channels are
    // easy to tell apart.
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = { 0.5f * static_cast<float> (i % 16) / 16.0f, -0.25f };

    return tone;
}

void writeWaves (const juce::File& folder)
{
    const auto tone = shortTone();
    // Fields that a row leaves out keep the defaults of WaveFormat. The second row is used again
    // below for the RF64 seed, so the order of the rows matters.
    const WaveFormat formats[] {
        { .bits = 8, .channels = 1, .rateHz = 22050 },
        { .bits = 16 },
        { .bits = 24, .rateHz = 44100, .extensible = true },
        { .bits = 32, .channels = 3, .rateHz = 96000 },
        { .codec = WaveFormat::floatingPoint, .bits = 32, .rateHz = 11025 },
    };

    for (std::size_t i = 0; i < std::size (formats); ++i)
        writeSeed (folder, "riff" + juce::String (i), formats[i].file (tone, tempoChunk (12000, true)));

    writeSeed (folder, "rf64", rf64File (formats[1].chunk(), formats[1].encode (tone)));
}

void writeDocuments (const juce::File& folder, const Bytes& example)
{
    writeSeed (folder, "example", example);
    writeSeed (folder, "samples", document (samplerSection (slotElement (1, 1, "kick.wav", 0, 4800))));
    // Two documents end to end in one input, one made with "1.0" and the other with "1.1".
    writeSeed (folder, "both", document ({}, "1.0") + document ({}, "1.1"));
}

void writeChunks (const juce::File& folder, const Bytes& example)
{
    const std::vector<float> values (numHostParams, 0.5f);
    // The block is local to the lambda, so its contents are copied into Bytes before it goes.
    const auto chunk = [&] (const CustomizeSource& source)
    {
        const auto block = writeStateChunk (values, {}, source);
        return Bytes (static_cast<const char*> (block.getData()), block.getSize());
    };

    writeSeed (folder, "factory", chunk ({}));
    writeSeed (folder, "customized", chunk ({ "/nowhere/Example.QTD", "/nowhere/Example/", example }));
}

void writeSysEx (const juce::File& folder)
{
    using UnitFrames::Command;

    const auto reply = [] (Command command, const std::vector<std::uint8_t>& payload = {})
    {
        const auto frame = UnitFrames::frame (UnitFrames::fromUnit, command, payload);
        return Bytes (frame.begin(), frame.end());
    };

    writeSeed (folder, "acknowledgement", reply (Command::ping));
    writeSeed (folder, "status", reply (Command::status, { 2 }));
    writeSeed (folder, "owner", reply (Command::ownerId, std::vector<std::uint8_t> (32, 'a')));
}
} // namespace
} // namespace tvl::test

int main (int argc, char** argv)
{
    using namespace tvl::test;

    if (argc != 2)
    {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }

    // getChildFile takes an absolute path as it stands and resolves a relative one against the
    // working directory.
    const juce::File root (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const auto example = exampleFile().loadFileAsString().toStdString();

    // The project reader gets no folder here. It takes the same kind of state chunk as the chunk
    // reader, so these seeds suit it too.
    writeChunks (root.getChildFile ("chunk"), example);
    writeDocuments (root.getChildFile ("document"), example);
    writeWaves (root.getChildFile ("wave"));
    writeSysEx (root.getChildFile ("sysex"));
    return 0;
}
