#include "processor/TriggerQuantiser.h"

#include <utility>

namespace tvl
{
namespace
{
StepWord packTracks (ParamSet buttons)
{
    StepWord bits = 0;

    for (auto track : trackButtons)
        if (buttons.contains (track))
            bits |= trackBitOf (track);

    return bits;
}

/** The presses of these buttons will not sound. */
void swallowPresses (BlockContext& block, ParamRange buttons)
{
    for (auto id : buttons)
        block.controls.blockOnFlags.remove (id);
}

/** However long its pad, a start waits no longer than for the next quarter beat. */
constexpr Division startingGrid (Division pad)
{
    return shorterOf (pad, Division::quarter);
}
} // namespace

TriggerQuantiser::TriggerQuantiser (BeatClock& clock, KzoneSequencer& sequencer, RollStatus& roll)
    : beatClock (clock), kzoneSequencer (sequencer), rollState (roll)
{
}

StepWord TriggerQuantiser::computeBeatTriggers (BlockContext& block, double beatsPerBlock)
{
    countBlocksSinceOverDub (block);

    if (block.isOn (Param::overDub))
        return playPattern (block, beatsPerBlock);

    restSequencer (block);
    return playLive (block, beatsPerBlock);
}

StepWord TriggerQuantiser::playPattern (BlockContext& block, double beatsPerBlock)
{
    const auto flags = buildSequencerFlags (block);

    KzoneSequencer::Settings settings { .quantize = block.quantize(),
                                        .trackSelection = packTracks (block.controls.selectedTracks),
                                        .trackEnables = block.exchange.trackEnables,
                                        .outputMask = block.exchange.outputMask };

    for (int pad = 0; pad < numStripPads; ++pad)
        settings.padDivisions[pad] = block.padDivision (pad);

    beatClock.advance (beatsPerBlock);
    const auto triggers = kzoneSequencer.process (flags, settings, beatClock, rollState);

    // A running roll answers its button at once, like the drums.
    const bool rollHit = block.switchedOn (Param::roll) && rollState != RollStatus::idle;
    return rollHit ? triggers | StepBits::roll : triggers;
}

/** Returns what there is to record. With Delete or Mute on, the buttons and the strip edit the pattern instead. */
StepWord TriggerQuantiser::buildSequencerFlags (BlockContext& block)
{
    const StepWord pressed = packTracks (block.controls.blockOnFlags);
    const bool touched = block.switchedOn (Param::kzoneTouch);

    if (block.controls.selectedIn (editButtons) == 0)
    {
        const auto pad = block.isOn (Param::kzoneTouch) ? block.heldPad() : std::nullopt;
        return pressed | (touched ? StepBits::touched : 0) | (pad ? StepBits::pad (*pad) : 0);
    }

    const StepWord edited = pressed | (touched ? StepBits::strip : 0);
    swallowPresses (block, trackButtons);

    if (block.isOn (Param::deleteButton))
    {
        kzoneSequencer.clearPads (edited);
        block.controls.rollReleaseRequest |= (edited & StepBits::roll) != 0;
    }
    else
    {
        block.exchange.trackEnables ^= edited;

        if (touched)
            block.messageQueue.push (Errands::SequencerTracks { 0, SequencerEvent::trackEdited });
    }

    return 0;
}

void TriggerQuantiser::countBlocksSinceOverDub (const BlockContext& block)
{
    if (block.switchedOff (Param::overDub) || overDubSettleCounter != 0)
        overDubSettleCounter = (overDubSettleCounter + 1) % (rampBlocks + 1);
}

void TriggerQuantiser::restSequencer (const BlockContext& block)
{
    kzoneSequencer.stop();
    block.exchange.outputMask.store (StepBits::all, std::memory_order_relaxed);

    // Muted tracks are released as OverDub goes off, and stay muted until they have faded out.
    if (overDubSettleCounter == 0)
        block.exchange.trackEnables.store (StepBits::all, std::memory_order_relaxed);
}

StepWord TriggerQuantiser::playLive (BlockContext& block, double beatsPerBlock)
{
    beatClock.quantizeStartStop ({ .touchStarted = block.switchedOn (Param::kzoneTouch),
                                   .positionChanged = block.switchedOn (Param::kzoneDspPosition),
                                   .quantize = block.quantize(),
                                   .rollSelected = block.isSelected (Param::roll),
                                   .hold = block.isOn (Param::hold),
                                   .rollMode = block.userRollMode() },
                                 rollState);
    beatClock.advance (beatsPerBlock);

    const auto pad = block.heldPad();
    const auto division = pad ? block.padDivision (*pad) : Division::quarter;
    StepWord triggers = block.isStripEngaged() ? collectEffectTriggers (block, division) : 0;

    // Under Hold, a drum's button only chooses what repeats.
    if (pad && block.isOn (Param::hold))
        swallowPresses (block, padButtons);

    if (rollJoins (block))
        triggers |= StepBits::roll;

    if (rollStartPending && beatClock.crossedDivision (startingGrid (division)))
    {
        rollStartPending = false;
        triggers |= StepBits::roll;
    }

    return triggers;
}

StepWord TriggerQuantiser::collectEffectTriggers (const BlockContext& block, Division division)
{
    StepWord triggers = 0;

    for (auto track : trackButtons)
        if (block.isSelected (track) && block.heldPad() && trackFires (block, track, division))
            triggers |= trackBitOf (track);

    for (auto track : trackButtons)
        if (block.isSelected (track) && takePendingStart (track, division))
            triggers |= trackBitOf (track);

    return triggers;
}

bool TriggerQuantiser::trackFires (const BlockContext& block, Param track, Division division)
{
    if (! block.quantize())
    {
        const bool rolling = block.isSelected (Param::roll) && rollState != RollStatus::idle;
        return (block.switchedOn (Param::kzoneTouch) && ! rolling) || crossed (track, division);
    }

    const auto direction = beatClock.takeDirection();

    if (direction == BeatClock::Direction::early)
    {
        // A drum that is asked for twice before its line is heard at once as well.
        const bool wasPending = std::exchange (padStartPending, true);

        if (track != Param::roll)
            return wasPending;
    }

    return direction == BeatClock::Direction::late || crossed (track, division);
}

bool TriggerQuantiser::takePendingStart (Param track, Division division)
{
    if (! padStartPending || ! crossed (track, startingGrid (division)))
        return false;

    padStartPending = false;
    beatClock.confirmStart();
    return true;
}

/** Roll, pressed while the strip already plays, starts on a grid of its own. True if that is now. */
bool TriggerQuantiser::rollJoins (const BlockContext& block)
{
    const bool stripPlays = block.isOn (Param::kzoneTouch) || (block.isOn (Param::hold) && block.heldPad());

    if (! stripPlays || ! block.switchedOn (Param::roll) || rollState != RollStatus::idle)
        return false;

    beatClock.alignQuarterWithResidue (block.quantize());

    // Taken either way: left for the next block, a late start would fire Roll again and restart what just began.
    const bool waits = beatClock.takeDirection() == BeatClock::Direction::early;
    rollStartPending |= waits;
    return ! waits;
}

bool TriggerQuantiser::crossed (Param track, Division division) const
{
    return track == Param::roll ? beatClock.crossedDivision (division) : beatClock.crossed (division);
}
} // namespace tvl
