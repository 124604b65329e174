/*
 * Turns a customization file, or the text of one that a project stored, into an option table and
 * loaded samples. Both ways in meet in loadText(), which parses before it assigns, so refused text
 * leaves the table, samples and source untouched. Once the text has parsed, the load counts as
 * done, however the samples fare.
 */
#include "customize/CustomizeFile.h"

#include "customize/ForeignInput.h"
#include "customize/OptionReader.h"

namespace tvl
{
namespace
{
/** Empty unless the file can be read and its text can be stored in a project and read back. */
juce::String loadFileText (const juce::File& file)
{
    const auto in = file.getSize() <= longestCustomizeTextBytes ? openRegularFile (file) : nullptr;
    return in != nullptr ? textFromUtf8 (in->readEntireStreamAsString().toRawUTF8()).value_or ("") : "";
}

juce::String sampleFolderOf (const juce::File& file)
{
    // For /sets/live.QTD this gives /sets/live/, with the separator at the end.
    const auto parent = juce::File::addTrailingSeparator (file.getParentDirectory().getFullPathName());
    return parent + file.getFileNameWithoutExtension() + juce::File::getSeparatorString();
}
} // namespace

CustomizeFile CustomizeFile::restoredFrom (const CustomizeSource& stored)
{
    // The result of loadText() can be ignored, since a refusal leaves the defaults of a new
    // object.
    CustomizeFile file;
    file.loadText (stored);
    return file;
}

FileResult CustomizeFile::load (const juce::File& file)
{
    if (! file.existsAsFile())
        return FileResult::corrupt;

    if (loadText ({ file.getFullPathName(), sampleFolderOf (file), loadFileText (file) }))
        return FileResult::done;

    resetToDefaults();
    return FileResult::corrupt;
}

void CustomizeFile::resetToDefaults()
{
    table = factoryCustomizeTable;
    waves.sampleNames = {};
}

bool CustomizeFile::loadText (const CustomizeSource& newSource)
{
    const auto values = parseDocuments (newSource.text);

    if (! values)
        return false;

    table = values->table;
    waves = loadSamplerWaves (*values, newSource.folder);
    source = newSource;
    return true;
}
} // namespace tvl
