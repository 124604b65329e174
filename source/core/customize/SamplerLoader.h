#pragma once

#include "customize/Customization.h"
#include "customize/CustomizeValueBlock.h"

namespace tvl
{
/** The sampler's sixteen slots, freshly loaded. */
struct SamplerWaves
{
    std::shared_ptr<const SampleBanks> banks;
    std::array<SlotInfo, numSlots> slots;

    /** The file names to show; empty for an empty slot. */
    std::array<juce::String, numSlots> sampleNames;
};

/** Loads the WAV files that a customization names. In place of a missing one it tries "Sampler<bank><slot>.wav" in the
    sample folder, whose path must end in a separator. A slot that cannot be loaded stays empty.
*/
SamplerWaves loadSamplerWaves (const CustomizeValueBlock&, const juce::String& folder);
} // namespace tvl
