#pragma once

#include "ParameterMailbox.h"
#include "dsp/Block.h"

#include <vector>

namespace tvl
{
/** The sampler's audio at the engine's rate. It is filled away from the audio thread and never changed afterwards. */
struct SampleBanks
{
    /** The four slots of a bank share this much room. */
    static constexpr int framesPerBank = 786432;

    /** Banks and pads count from 0. */
    static constexpr int slotIndex (int bank, int pad) { return bank * numPads + pad; }

    std::array<std::vector<Frame>, numSlots> slots;
};
} // namespace tvl
