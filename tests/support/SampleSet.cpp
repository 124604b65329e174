/*
 * Gives a plug-in samples to play by rewriting its saved state. One temporary WAV file serves all
 * sixteen slots of a document, which replaces the customization part of the plug-in's own chunk.
 * The file is deleted with this object, so keep it until the samples have been read.
 */
#include "SampleSet.h"

#include "host/Groove.h"
#include "host/WavFile.h"

#include <random>

namespace tvl::test
{
namespace
{
std::string element (const std::string& name, const std::string& content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

std::string withSize (const std::string& content)
{
    // Four bytes in the machine's own order: "set" becomes seven bytes, a 3 and the text.
    const auto size = static_cast<std::uint32_t> (content.size());
    return std::string (reinterpret_cast<const char*> (&size), sizeof size) + content;
}
} // namespace

SampleSet::SampleSet (int slotFrames)
    : frames (slotFrames),
      file (std::filesystem::temp_directory_path() / ("tvl-" + std::to_string (std::random_device {}()) + ".wav"))
{
    host::writeWav (file, host::synthesiseGroove (3, 140.0, 48000));
}

SampleSet::~SampleSet()
{
    // With an error code, remove() reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove (file, ignored);
}

std::string SampleSet::document (const std::string& kzoneOptions) const
{
    const auto slot =
        element ("File", file.string()) + element ("Start", "0") + element ("End", std::to_string (frames));
    std::string slots;

    for (const std::string bank : { "Bank1", "Bank2", "Bank3", "Bank4" })
        for (const auto* pad : { "Slot1", "Slot2", "Slot3", "Slot4" })
            slots += element (bank + pad, slot);

    return "<TVL-7742 version=\"1.0\">" + element ("KzoneFx", kzoneOptions + element ("Sampler", slots))
           + "</TVL-7742>";
}

void SampleSet::loadInto (host::HostedPlugin& plugin, const std::string& kzoneOptions) const
{
    // Drops the old outer size, since the new content needs its own.
    const auto saved = plugin.saveChunk().substr (sizeof (std::uint32_t));
    // Without the tag, find() gives npos and everything is kept.
    const auto controlsAndSettings = saved.substr (0, saved.find ("cstm"));
    const auto pathFolderAndText = withSize ("set.QTD") + withSize ("set") + withSize (document (kzoneOptions));

    plugin.restoreChunk (withSize (controlsAndSettings + "cstm" + withSize (pathFolderAndText)));
}
} // namespace tvl::test
