#include "parameters/ParameterManager.h"

#include "parameters/Broadcasts.h"

namespace tvl
{
CustomizeFile ParameterManager::getCustomizeFile() const
{
    const std::lock_guard lock (customizeFileLock);
    return customizeFile;
}

CustomizeTable ParameterManager::getUserCustomizeTable() const
{
    return getCustomizeFile().getCustomization().table;
}

juce::String ParameterManager::getSampleName (int bank, int pad) const
{
    return getCustomizeFile().getSampleName (bank, pad);
}

void ParameterManager::chooseAndLoadCustomizeFile (const std::function<void (FileResult)>& whenDone)
{
    if (chooser.isOpen())
        return whenDone (FileResult::cancelled);

    chooser.open (getCustomizeFile().getSource().path, [this, whenDone] (std::optional<juce::File> file)
                  { whenDone (file ? loadCustomizeFile (*file) : FileResult::cancelled); });
}

FileResult ParameterManager::loadCustomizeFile (const juce::File& fileToLoad)
{
    auto file = getCustomizeFile();
    const auto result = file.load (fileToLoad);
    applyCustomization (file);

    if (result == FileResult::done)
        announceNewSamples();

    return result;
}

void ParameterManager::restoreCustomization (const CustomizeSource& source)
{
    applyCustomization (CustomizeFile::restoredFrom (source));
    announceNewSamples();
}

void ParameterManager::applyCustomization (const CustomizeFile& file)
{
    // Publishing under the lock keeps what is heard and what is saved the same, even if two threads load at once.
    const std::lock_guard lock (customizeFileLock);
    customizeFile = file;
    publishCustomization (std::make_unique<const Customization> (file.getCustomization()));
}

/** The pads go back to the drums, since the bank that was on may be empty now. */
void ParameterManager::announceNewSamples()
{
    for (auto id : bankButtons)
    {
        setValueNotifyingHost (id, 0);
        Broadcasts::broadcastParameter (state, id, 0);
    }

    state.requests.customizationApplied = true;
    state.post (Errands::CustomizeLoaded {});
}
} // namespace tvl
