#pragma once

#include "DspEngine.h"
#include "parameters/Errand.h"
#include "threading/MessageFifo.h"

#include <variant>

namespace tvl
{
/** What the audio thread has for the panel to show. */
using ProcessorMessage = std::variant<LevelMeters::Levels, Errands::SequencerTracks, Errands::SamplerPads>;

/** If the message thread falls this far behind, the panel misses a few blinks; the audio thread never waits. */
using ProcessorMessageQueue = MessageFifo<ProcessorMessage, 512>;
} // namespace tvl
