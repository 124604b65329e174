#pragma once

#include "customize/FileResult.h"
#include "customize/SamplerLoader.h"

namespace tvl
{
/** Where a customization came from. A project stores this, and so does not need the file again. */
struct CustomizeSource
{
    bool operator== (const CustomizeSource&) const = default;

    juce::String path;

    /** The sample folder: the path without its extension, and a separator. */
    juce::String folder;
    juce::String text;
};

/** The loaded customization file with its samples. It starts with the factory values.

    Loading reads from disk, so it is never for the audio thread. Copies are cheap, because they share the samples.
*/
class CustomizeFile
{
public:
    /** What a project stored. If its text is empty or damaged: the factory values, no samples and no source. */
    static CustomizeFile restoredFrom (const CustomizeSource&);

    /** Gives `done` or `corrupt`. A file that does not exist changes nothing; a damaged one calls resetToDefaults(). */
    FileResult load (const juce::File&);

    /** Goes back to the factory options and forgets the samples' names. The samples and the source stay. */
    void resetToDefaults();

    /** That of the last file that loaded; empty until then. */
    const CustomizeSource& getSource() const { return source; }

    Customization getCustomization() const { return { table, waves.banks, waves.slots }; }

    /** Banks and pads count from 0. */
    juce::String getSampleName (int bank, int pad) const
    {
        return waves.sampleNames[SampleBanks::slotIndex (bank, pad)];
    }

private:
    bool loadText (const CustomizeSource&);

    CustomizeSource source;
    CustomizeTable table;
    SamplerWaves waves;
};
} // namespace tvl
