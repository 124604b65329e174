/*
 * Turns parameter values, link settings and customization into one run of bytes for a project, and
 * back. Writing builds from the inside out: values become bytes, section puts a tag and a size
 * before them, and the total size goes in front of everything. Reading moves a single ChunkReader
 * forward through the same order, so a section must be used up before the next can be found, and
 * one that fails ends the reading.
 */
#include "parameters/StateChunk.h"

#include "customize/ForeignInput.h"
#include "parameters/ChunkReader.h"
#include "parameters/Param.h"

namespace tvl
{
namespace
{
constexpr std::string_view parametersTag = "para", settingsTag = "sett", customizationTag = "cstm";
// One flag byte and two colours of four bytes, so it must change along with those fields.
// readSettings skips what exceeds it: a size of 12 skips 3 bytes, while a size of 5 skips none
// instead of wrapping round below zero.
constexpr std::uint32_t settingsBytes = 9;

template <typename Value>
std::string bytesOf (Value value)
{
    const auto bytes = std::bit_cast<std::array<char, sizeof value>> (value);
    return { bytes.begin(), bytes.end() };
}

// The size leaves out its own four bytes: "abc" becomes the number 3 and three letters, 7 bytes in
// all.
std::string withSize (const std::string& content)
{
    return bytesOf (static_cast<std::uint32_t> (content.size())) + content;
}

std::string section (std::string_view tag, const std::string& content)
{
    return std::string (tag) + withSize (content);
}

void log (const juce::String& line)
{
    juce::Logger::outputDebugString (line);
}

std::optional<std::vector<float>> readParameters (ChunkReader& reader)
{
    const auto size = reader.readTag (parametersTag);

    if (! size)
        return std::nullopt;

    std::vector<float> values;
    float value = 0.0f;

    for (std::size_t i = 0; i < *size / sizeof value && reader.read (value); ++i)
    {
        // Surplus floats are still read, to bring the reader to the next section. Nine significant
        // digits are enough to identify a float exactly.
        if (i < numHostParams)
            values.push_back (value);
        else
            log (juce::String::formatted ("%.9g", static_cast<double> (value)));
    }

    return values;
}

std::optional<LinkSettings> readSettings (ChunkReader& reader, LinkSettings settings)
{
    const auto size = reader.readTag (settingsTag);

    if (! size)
        return std::nullopt;

    // Read as a byte because a bool must not hold anything but 0 or 1; here every other number
    // counts as true.
    if (std::uint8_t flag = 0; reader.read (flag))
        settings.plugAndPlay = flag != 0;

    reader.read (settings.bodyColourSetting);
    reader.read (settings.unitBodyColour);

    // A later version may store more.
    reader.take (std::max (*size, settingsBytes) - settingsBytes);
    return settings;
}

std::optional<CustomizeSource> readCustomization (ChunkReader& reader)
{
    if (! reader.readTag (customizationTag))
        return std::nullopt;

    const auto readText = [&] { return textFromUtf8 (reader.take (reader.readSize())).value_or (""); };
    // Initialisers in braces run from left to right, so the three reads follow the order in which
    // writeStateChunk stores the texts.
    return CustomizeSource { .path = readText(), .folder = readText(), .text = readText() };
}
} // namespace

juce::MemoryBlock writeStateChunk (const std::vector<float>& values, const LinkSettings& settings,
                                   const CustomizeSource& source)
{
    std::string parameters, customization;

    for (float value : values)
        parameters += bytesOf (value);

    for (const auto& text : { source.path, source.folder, source.text })
        customization += withSize (text.toStdString());

    const auto link =
        bytesOf (settings.plugAndPlay) + bytesOf (settings.bodyColourSetting) + bytesOf (settings.unitBodyColour);
    // With no values and three empty texts the sections take 8, 17 and 20 bytes, so the total size
    // says 45 and the chunk is 49 bytes long.
    const auto chunk = withSize (section (parametersTag, parameters) + section (settingsTag, link)
                                 + section (customizationTag, customization));
    return { chunk.data(), chunk.size() };
}

std::optional<StateChunk> readStateChunk (std::string_view bytes, const LinkSettings& current)
{
    ChunkReader reader (bytes);

    if (const auto size = reader.readSize(); size != reader.remaining())
    {
        log ("Data Size Error.");
        return std::nullopt;
    }

    const auto values = readParameters (reader);

    if (! values)
    {
        log ("Parameter Chunk Error.");
        return std::nullopt;
    }

    const auto settings = readSettings (reader, current);
    const auto customization = settings ? readCustomization (reader) : std::nullopt;

    if (! customization)
        log (settings ? "Custamize Chunk Error." : "Setting Chunk Error.");

    return StateChunk { *values, settings, customization };
}
} // namespace tvl
