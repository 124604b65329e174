/*
 * Carries one block at a time through the effect families and mixes the result with whatever is
 * routed past them. The effects read only the copies of the mailboxes that loadParameterMailbox()
 * takes, so it has to run before process() for new settings to count in that block.
 */
#include "DspEngine.h"

namespace tvl
{
namespace
{
void clearOneShots (ParameterMailbox& mailbox)
{
    for (auto word : { Word::sixteenthCrossed, Word::leverReturned, Word::rollTrigger, Word::triggerDelayMs })
        mailbox.set (word, 0);

    for (int pad = 0; pad < numPads; ++pad)
        mailbox.set (Word::padTrigger, pad, PadCode::none);
}
} // namespace

void LevelMeters::measure (const StereoBlock& input, const StereoBlock& output)
{
    constexpr int blocksPerLatch = 16;

    peaks = { std::max (peaks.input, peakOf (input)), std::max (peaks.output, peakOf (output)) };

    // 16 blocks of 32 frames are 512 frames, so the latched levels change about every 10.7 ms.
    if (++blocksMeasured < blocksPerLatch)
        return;

    latched = { std::min (peaks.input, fullScale), std::min (peaks.output, fullScale) };
    peaks = {};
    blocksMeasured = 0;
}

DspEngine::DspEngine()
{
    reset();
}

void DspEngine::reset()
{
    mailbox = controls = {};
    slotMailbox = slotTempos = {};
    KzoneFx::reset (kzone);
    IsolateFx::reset (isolate);
    SceneFx::reset (scene);
    ReleaseFx::reset (release);
    meters = {};
    inputRoute = kzoneRoute = {};
}

void DspEngine::loadParameterMailbox()
{
    // Last block's one-shots end here even if no new data has come; otherwise a trigger would fire
    // again in each block.
    clearOneShots (controls);

    if (mailbox.isOn (Word::newData))
    {
        controls = mailbox;
        // Cleared after the copy, so the next delivery does not repeat triggers that have been
        // taken over.
        clearOneShots (mailbox);
        mailbox.set (Word::newData, false);
        latchReleaseLever();
    }

    if (slotMailbox.isOn (SlotWord::newData))
    {
        slotTempos = slotMailbox;
        slotMailbox.set (SlotWord::newData, false);
    }
}

/** Holds the lever out for one more fade, so that the effects it ends are gone when the dry signal returns. */
void DspEngine::latchReleaseLever()
{
    constexpr int justOffRest = 1;

    // A count of 0 means no hold is running. Once started, the hold goes on without the one-shot,
    // which lasts a single block.
    if (! controls.isOn (Word::leverReturned) && blocksSinceLeverReturned == 0)
        return;

    // Calls 1 to rampBlocks keep a resting lever at 1, which counts as on but is far below the
    // first position's 85. The call after that ends the hold and leaves the lever word alone.
    if (++blocksSinceLeverReturned > rampBlocks)
        blocksSinceLeverReturned = 0;
    else if (! controls.isOn (Word::releaseLever))
        controls.set (Word::releaseLever, justOffRest);
}

void DspEngine::Route::process (bool throughChain, const StereoBlock& in, StereoBlock& chain, StereoBlock& past)
{
    // The gains move in opposite directions, so flipping the switch crossfades between the two
    // paths.
    chainGain.moveTo (throughChain ? 1.0f : 0.0f);
    pastGain.moveTo (throughChain ? 0.0f : 1.0f);
    addScaled (chain, in, chainGain.nextBlock());
    addScaled (past, in, pastGain.nextBlock());
}

void DspEngine::process (StereoBlock& block)
{
    // The copy keeps the input as it arrived for K-Zone and the meters, because block is ducked in
    // place and later overwritten.
    const StereoBlock input = block;
    const StereoBlock kzoneOutput = KzoneFx::process (kzone, controls, slotTempos, input);
    KzoneFx::duckInput (kzone, controls, block);

    StereoBlock dryBus {}, kzoneBus {}, chainBus {};
    inputRoute.process (controls.isOn (Word::inputButton), block, chainBus, dryBus);
    kzoneRoute.process (controls.isOn (Word::kzoneButton), kzoneOutput, chainBus, kzoneBus);

    IsolateFx::process (isolate, controls, chainBus);

    // Read after Isolate has run and before Scene, which takes these bass values as its side
    // chain.
    const SideChain bass { isolate.analysis.bandEnvelope.low, isolate.analysis.bandLevel.low };
    SceneFx::process (scene, controls, bass, chainBus);

    ReleaseFx::process (release, controls, chainBus);

    for (int i = 0; i < blockFrames; ++i)
        block[i] = dryBus[i] + chainBus[i] + kzoneBus[i];

    meters.measure (input, block);
}
} // namespace tvl
