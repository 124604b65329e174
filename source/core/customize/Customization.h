#pragma once

#include "SampleBanks.h"
#include "customize/CustomizeTable.h"

#include <memory>

namespace tvl
{
/** What the controls and the block driver need to know of a sampler slot. An empty slot is all zeros. */
struct SlotInfo
{
    bool operator== (const SlotInfo&) const = default;

    bool loaded = false;

    /** The part of the file that plays, in the file's own frames. `end` is the frame after the last. */
    std::int64_t start = 0;
    std::int64_t end = 0;
    int sampleRateHz = 0;

    /** The sample's own tempo in hundredths of a beat per minute, just as its file gives it; 0 if it has none. */
    int tempo = 0;

    /** The sample follows the beat. Only the first slot of a bank can, and only with a tempo of 40 BPM or more. */
    bool sync = false;
};

/** The user's options and samples as one value. It is built away from the audio thread, handed over whole and never
    changed afterwards. A default-constructed one is the factory state.
*/
struct Customization
{
    /** Banks and pads count from 0. */
    const SlotInfo& slot (int bank, int pad) const
    {
        return slots[static_cast<std::size_t> (SampleBanks::slotIndex (bank, pad))];
    }

    bool bankHasSamples (int bank) const
    {
        for (int pad = 0; pad < numPads; ++pad)
            if (slot (bank, pad).loaded)
                return true;

        return false;
    }

    CustomizeTable table;

    /** Null when nothing was loaded. */
    std::shared_ptr<const SampleBanks> banks;
    std::array<SlotInfo, numSlots> slots;
};
} // namespace tvl
