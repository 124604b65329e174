/*
 * Counts the frames that each pad's sample has played and reports a start when its slot length is
 * up or an armed pad meets a quarter beat. process() runs startOnGrid() before loop() for each
 * pad, because the first raises the bank flag that the second needs to keep counting.
 */
#include "processor/SamplerLanes.h"

#include <utility>

namespace tvl
{
namespace
{
/** While the strip repeats the first pad, the strip decides when it starts. */
bool laneMayRestart (const BlockContext& block)
{
    return ! (block.isSelected (Param::kick) && block.heldPad() && block.isStripEngaged());
}

double millisecondsOf (std::int64_t frames)
{
    return static_cast<double> (frames) / framesPerMs;
}
} // namespace

double slotLengthMs (const SlotInfo& slot, double bpm)
{
    const double minutes =
        slot.sampleRateHz > 0 ? static_cast<double> (slot.end - slot.start) / slot.sampleRateHz / 60.0 : 0.0;
    // At least one quarter beat, even for an empty slot. Two seconds at a tempo of 12000 make 16
    // quarter beats, which last 2400 ms at 120 / 1.2 = 100 bpm.
    const double quarterBeats = std::max (std::round (minutes * (slot.tempo / 100.0) * 4.0), 1.0);

    return std::trunc (60.0 / bpm * 1000.0 * quarterBeats / 4.0);
}

StepWord SamplerLanes::process (const BlockContext& block, const BeatClock& clock)
{
    const auto bank = block.activeBank();
    // A block without a bank clears lastBank, so coming back to the same bank also counts as new.
    const bool newBank = std::exchange (lastBank, bank) != bank;
    StepWord starts = 0;

    for (int pad = 0; pad < numPads; ++pad)
    {
        // Requests are kept even while no bank is active.
        lanes[pad].armed |= block.controls.laneStartRequests[pad];

        if (! bank)
            continue;

        const bool begins = startOnGrid (block, clock, pad);
        const bool comesRound = loop (block, block.customization.slot (*bank, pad), pad, newBank);

        if (begins || comesRound)
            starts |= trackBitOf (padButtons[pad]);
    }

    return starts;
}

/** Without Quantize there is nothing to do here: the pad's own press has started its sample. */
bool SamplerLanes::startOnGrid (const BlockContext& block, const BeatClock& clock, int pad)
{
    auto& armed = lanes[pad].armed;
    // Turning Quantize off drops a start that is still waiting.
    armed &= block.quantize();

    if (! armed || ! clock.crossed (Division::quarter))
        return false;

    armed = false;
    block.exchange.bankEditFlags[pad] = true;
    return true;
}

bool SamplerLanes::loop (const BlockContext& block, const SlotInfo& slot, int pad, bool newBank)
{
    auto& frames = lanes[pad].framesPlayed;

    if (! slot.sync || ! block.exchange.bankEditFlags[pad])
    {
        frames = 0;
        return false;
    }

    const auto phaseInBeat = [&] { return wrapBeats (millisecondsOf (frames) / block.exactBeatMs(), 1.0); };
    const double previousPhase = phaseInBeat();

    frames += blockFrames;
    const bool timeIsUp = newBank || millisecondsOf (frames) > slotLengthMs (slot, block.bpm);

    if (timeIsUp)
        frames = 0;

    // The phase falls when a beat has passed. A restart sets it to 0, so that blinks the pad as
    // well.
    if (phaseInBeat() <= previousPhase)
        block.messageQueue.push (Errands::SamplerPads { trackBitOf (padButtons[pad]), SamplerEvent::loopBeat });

    // The count has already gone back to zero, so a lane that may not restart still keeps its
    // time.
    return timeIsUp && laneMayRestart (block);
}
} // namespace tvl
