/*
 * Gathers 48 kHz frames into blocks of fixed size and runs the engine once for each full one. For
 * each block it takes a snapshot of the controls, steers the beat clock, decides the triggers,
 * fills the engine's mailbox, processes the fifo in place and publishes the results.
 * readHostPlayHead belongs before processAt48k, because the blocks steer by the transport and the
 * frame offset that it stores. Clock, sequencer, roll state and meters carry over from block to
 * block.
 */
#include "processor/BlockDriver.h"

#include "parameters/ParameterManager.h"

namespace tvl
{
BlockDriver::BlockDriver (ParameterManager& manager, ProcessorMessageQueue& queue, MicrosecondClock clock)
    : parameterManager (manager),
      messageQueue (queue),
      rollTrigger (beatClock, kzoneSequencer, rollState, std::move (clock))
{
}

void BlockDriver::resume()
{
    parameterManager.exchange.suspended = false;
    samplerLanes.restartLoops();
    resetMeters();
}

void BlockDriver::reset()
{
    parameterManager.exchange.suspended = true;
    // The next blockFrames frames to come out are then silent, not leftovers from before the
    // reset.
    fifo = {};
    framesInFifo = 0;
    dspEngine.reset();
    resetMeters();

    // The engine has forgotten its recording, so a strip that is still held has to start a new one.
    rollState = RollStatus::idle;
}

void BlockDriver::resetMeters()
{
    // Both the engine's latch and the maximum gathered here are cleared, or an old peak would
    // return in the next reading.
    dspEngine.meters.latched = meterMax = {};
    meterCounter = 0;
}

void BlockDriver::readHostPlayHead (const juce::AudioPlayHead* playHead, double callFrames, double inputDelayFrames)
{
    transport.readHostPlayHead (playHead, callFrames);
    parameterManager.exchange.hostIsPlaying.store (transport.isPlaying(), std::memory_order_relaxed);
    // The block being filled began this many frames before the call's first frame, so the host's
    // position is ahead of the block's start.
    earlierFrames = framesInFifo + inputDelayFrames;
}

void BlockDriver::processAt48k (std::span<float> left, std::span<float> right)
{
    for (std::size_t i = 0; i < left.size(); ++i)
    {
        // Each input frame takes the place of a processed one from the block before. The output
        // therefore lags by exactly blockFrames, however the host splits its buffers.
        const Frame output = std::exchange (fifo[framesInFifo], { left[i], right[i] });
        left[i] = output.left;
        right[i] = output.right;

        if (++framesInFifo == blockFrames)
        {
            runBlock();
            framesInFifo = 0;
        }
    }
}

void BlockDriver::runBlock()
{
    auto block = beginBlock();
    const auto cues = decideCues (block);

    mailboxWriter.fillParameterMailbox (dspEngine.mailbox, dspEngine.slotMailbox, block, cues);
    dspEngine.loadParameterMailbox();
    dspEngine.process (fifo);

    endBlock (block);
}

BlockContext BlockDriver::beginBlock()
{
    const auto controls = parameterManager.beginBlock();

    // Comes before getBpm below, so that this block already runs at the host's tempo.
    if (controls.isOn (Param::autoTempo))
        parameterManager.setBpm (transport.bpm());

    auto& customizations = parameterManager.customizations;
    // The update comes first, so that the engine's samples and the context are taken from the
    // same, newest customization.
    customizations.update();
    dspEngine.offerSamples (customizations.current().banks.get());

    return { controls, parameterManager.getBpm(), customizations.current(), parameterManager.exchange, messageQueue };
}

BlockCues BlockDriver::decideCues (BlockContext& block)
{
    const double beatsPerBlock = transport.steer (beatClock, block.isOn (Param::autoTempo), block.bpm, earlierFrames);
    // Requests move the clock and clear pads, so they must be applied before the triggers are
    // computed.
    applyRequests (block);

    const auto triggers = quantiser.computeBeatTriggers (block, beatsPerBlock);
    const auto loopStarts = samplerLanes.process (block, beatClock);

    // Only the quantiser's triggers reach the roll; loop starts are merged in just for the
    // mailbox. Initialisers run in order, so the roll is processed before its window is asked for.
    return { .triggers = static_cast<StepWord> (triggers | loopStarts),
             .roll = rollTrigger.process (block, triggers),
             .rollWindow = rollTrigger.isInFirstBar (block),
             .sixteenthCrossed = beatClock.crossed (Division::absoluteSixteenth) };
}

/** What the keys have asked of the clock and the pattern since the last block. */
void BlockDriver::applyRequests (const BlockContext& block)
{
    const auto& controls = block.controls;

    // Each step is one millisecond, expressed in beats. At 120 BPM a beat lasts 500 ms, so -3
    // steps add three nudges of -0.002 beats.
    for (int step = 0; step < std::abs (controls.nudgeSteps); ++step)
        beatClock.addNudge (std::copysign (1.0 / block.exactBeatMs(), controls.nudgeSteps));

    if (controls.resetPhaseOrigin)
        beatClock.resetPhaseOrigin (rollState, block.isSelected (Param::roll), block.userRollMode());

    if (controls.tapRealign)
        beatClock.applyPendingShift();

    if (controls.padsToClear != 0)
        kzoneSequencer.clearPads (controls.padsToClear);
}

void BlockDriver::endBlock (const BlockContext& block)
{
    showSequencer (block);
    showLevels();
    nudgeStepsTaken += block.controls.nudgeSteps;
    block.exchange.nudgeTally.store ({ nudgeStepsTaken, beatClock.getNudgeCount() }, std::memory_order_relaxed);
    block.exchange.millisecondBeats.store (beatClock.millisecondBeats(), std::memory_order_relaxed);

    // These close the block for the sequencer and the clock, so they follow the code above, which
    // still reads this block's state.
    kzoneSequencer.endBlock();
    beatClock.endBlock();

    // The engine may go on using the previous samples for a while, so they are released only once
    // it has the current banks.
    if (dspEngine.samplesInUse() == block.customization.banks.get())
        parameterManager.customizations.releasePrevious();
}

void BlockDriver::showSequencer (const BlockContext& block)
{
    const auto& playback = kzoneSequencer.thisBlock();
    block.exchange.currentRead.store (playback.read, std::memory_order_relaxed);
    block.exchange.currentPlayed.store (playback.played, std::memory_order_relaxed);

    // Only a change is reported, which spares the queue a message for every block.
    if (playback.displayed() != kzoneSequencer.lastBlock().displayed())
        messageQueue.push (Errands::SequencerTracks { playback.displayed(), SequencerEvent::stepPlayed });
}

void BlockDriver::showLevels()
{
    // About 300 ms.
    constexpr int blocksPerReading = 451;

    const auto& latched = dspEngine.meters.latched;
    meterMax = { std::max (meterMax.input, latched.input), std::max (meterMax.output, latched.output) };

    if (++meterCounter < blocksPerReading)
        return;

    // Sends the highest levels since the last reading and starts the next one from empty.
    messageQueue.push (std::exchange (meterMax, {}));
    meterCounter = 0;
}
} // namespace tvl
