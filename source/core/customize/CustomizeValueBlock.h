#pragma once

#include "customize/CustomizeTable.h"

#include <juce_core/juce_core.h>

namespace tvl
{
/** What a customization file asks for in one sampler slot. */
struct SampleSlotRecord
{
    juce::String path;

    /** In the sample file's own frames, and not checked yet. `end` is the frame after the last. */
    int start = 0;
    int end = 0;
};

/** Everything that a customization file says. It starts with the factory values and no samples. */
struct CustomizeValueBlock
{
    CustomizeTable table;
    std::array<SampleSlotRecord, numSlots> slots;

    /** A file with a version 1.1 document takes every sample from its sample folder, whatever the slots name. */
    bool usesDefaultSampleNames = false;
};
} // namespace tvl
