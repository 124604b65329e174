#include "processor/RollTrigger.h"

#include <utility>

namespace tvl
{
namespace
{
using PadChange = KzoneSequencer::PadChange;

constexpr bool isLong (Division division)
{
    return beatsOf (division) > 1.0;
}

/** Four repeats of a long pad, during which a divide roll works through the four beats of its recording. */
constexpr std::optional<Division> fourRepeatsOf (Division division)
{
    switch (division)
    {
        case Division::eightBeats: return Division::thirtyTwoBeats;
        case Division::bar: return Division::sixteenBeats;
        case Division::twoBeats: return Division::eightBeats;
        case Division::threeHalves: return Division::sixBeats;
        default: return std::nullopt;
    }
}

constexpr bool isKnown (RollMode mode)
{
    return mode == RollMode::plain || mode == RollMode::slip || mode == RollMode::divide;
}

constexpr bool isJump (RollCode code)
{
    return code != RollCode::none && code != RollCode::start && code != RollCode::release;
}

constexpr bool hasRoll (StepWord bits)
{
    return (bits & StepBits::roll) != 0;
}
} // namespace

RollTrigger::RollTrigger (BeatClock& clock, const KzoneSequencer& sequencer, RollStatus& state, MicrosecondClock micros)
    : beatClock (clock), kzoneSequencer (sequencer), rollState (state), debounce (std::move (micros))
{
}

RollCue RollTrigger::process (const BlockContext& block, StepWord triggers)
{
    debounce.beginBlock();

    if (block.controls.rollReleaseRequest)
        return release();

    auto cue = decideTrigger (block, triggers);

    if (cue.code == RollCode::start && block.isOn (Param::overDub)
        && ((triggers & StepBits::lateStart) != 0 || beatClock.startedLate()))
        cue.lateMs = block.msOf (beatClock.remainder);

    // The lever or the end of OverDub lets go of the roll whatever it decided, though what the decision noted stands.
    if (block.isForced (Param::roll))
    {
        rollState = RollStatus::idle;
        cue.code = RollCode::release;
    }

    return cue;
}

RollCue RollTrigger::decideTrigger (const BlockContext& block, StepWord triggers)
{
    RollCue cue;

    if (block.isOn (Param::overDub))
    {
        cue = followPattern (block, triggers);

        if (block.switchedOn (Param::overDub) && cue.code != RollCode::start)
            return release();
    }
    else
    {
        if (const auto pad = block.heldPad())
            cue = followStrip (block, block.padDivision (*pad), hasRoll (triggers));

        if (isLetGo (block))
            return release();
    }

    // An engine roll that has not started ignores a jump: in place of the start, it would leave the roll silent.
    if (rollState != RollStatus::idle && cue.code != RollCode::start)
        if (const auto jump = followNewSettings (block, triggers); jump.code != RollCode::none)
            cue = jump;

    return ! isJump (cue.code) || debounce.allowsJump() ? cue : RollCue {};
}

RollCue RollTrigger::start (const BlockContext& block)
{
    if (! isKnown (block.rollMode()))
        return {};

    if (block.rollMode() == RollMode::divide)
        rollStartPosition = beatClock.getPosition();

    if (block.isOn (Param::overDub))
        beatClock.alignEighthWithResidue (block.quantize());

    padChanged = false;
    return repeat (RollCode::start);
}

RollCue RollTrigger::repeat (RollCode code)
{
    rollState = RollStatus::running;
    return { code };
}

RollCue RollTrigger::release()
{
    rollState = RollStatus::idle;
    padChanged = false;
    return { RollCode::release };
}

RollCue RollTrigger::followStrip (const BlockContext& block, Division division, bool fires)
{
    // An idle roll has no pad to follow. A jump now would take over a release that is still fading, and a divide
    // roll would count as running before it had recorded anything.
    if (rollState == RollStatus::idle)
        return fires ? start (block) : RollCue {};

    if (block.rollMode() == RollMode::slip)
    {
        if (! fires)
            return {};

        if (rollState != RollStatus::rearmed)
            return repeat (RollCode::restart);

        beatClock.takeDirection();
        return repeat (RollCode::recapture);
    }

    const bool newPad = takePadChange (block, division);

    if (padChanged || ! isKnown (block.rollMode()))
        return {};

    if (block.rollMode() == RollMode::divide)
        return divideStep (block, division, fires, newPad);

    if (newPad)
        return quantiseToDivision (block, division);

    return fires ? repeat (RollCode::restart) : RollCue {};
}

/** With Quantize on, a new pad takes over on the next quarter beat, or on its own next line if that is sooner. */
bool RollTrigger::takePadChange (const BlockContext& block, Division division)
{
    padChanged |= block.switchedOn (Param::kzoneDspPosition);

    return padChanged
           && (! block.quantize() || beatClock.crossedDivision (Division::quarter)
               || beatClock.crossedDivision (division))
           && std::exchange (padChanged, false);
}

bool RollTrigger::isLetGo (const BlockContext& block) const
{
    const bool played = block.isStripEngaged() && block.isSelected (Param::roll);

    return (rollState != RollStatus::idle && ! played) || block.switchedOff (Param::overDub)
           || (block.switchedOff (Param::hold) && ! block.isOn (Param::kzoneTouch));
}

RollCue RollTrigger::followPattern (const BlockContext& block, StepWord triggers)
{
    const bool fires = hasRoll (triggers);

    if (rollState == RollStatus::idle)
        return fires ? start (block) : RollCue {};

    const auto pad = hasRoll (block.exchange.outputMask) ? StepBits::padOf (triggers) : std::nullopt;
    const auto withoutPad = block.userRollMode() == RollMode::slip ? Division::beat : Division::bar;
    const auto division = pad ? block.padDivision (*pad) : withoutPad;

    switch (block.rollMode())
    {
        case RollMode::plain: return plainPatternStep (block, division, fires);
        case RollMode::slip: return slipPatternStep (block, division, triggers);

        case RollMode::divide:
        {
            const auto change = patternPadChange (block);
            const bool newPad = isLong (division) ? change != PadChange::none : change == PadChange::toAnotherPad;
            return divideStep (block, division, fires, newPad);
        }
    }

    return {};
}

RollCue RollTrigger::plainPatternStep (const BlockContext& block, Division division, bool fires)
{
    const auto change = patternPadChange (block);

    if (change == PadChange::none)
    {
        if (! fires)
            return {};

        return repeat (rollState == RollStatus::running   ? RollCode::restart
                       : rollState == RollStatus::rearmed ? RollCode::recapture
                                                          : RollCode::jumpToOffset);
    }

    const auto jump = quantiseToDivision (block, change == PadChange::toNoPad ? Division::bar : division);

    if (change == PadChange::toNoPad)
    {
        // The recording plays on as a whole bar, so a pad that never repeated is already in the right place.
        const auto oldPad = StepBits::padOf (kzoneSequencer.lastBlock().played);
        const auto oldDivision = oldPad ? block.padDivision (*oldPad) : Division::thirtyTwoBeats;

        if (quantiseToDivision (block, oldDivision).triggerDelayMs >= jump.triggerDelayMs)
            return {};
    }

    rollState = RollStatus::runningFromOffset;
    return jump;
}

/** Every Roll hit, touch and change of pad in the pattern records afresh; in between the recording repeats. */
RollCue RollTrigger::slipPatternStep (const BlockContext& block, Division division, StepWord triggers)
{
    const auto recaptureIf = [this] (bool wanted) { return wanted ? repeat (RollCode::recapture) : RollCue {}; };

    if (block.switchedOn (Param::roll))
        return recaptureIf ((triggers & StepBits::lateStart) == 0);

    if (hasRoll (kzoneSequencer.thisBlock().read))
        return repeat (RollCode::recapture);

    if ((triggers & StepBits::repeat) != 0)
        return recaptureIf (hasRoll (block.exchange.outputMask));

    if (patternPadChange (block) != PadChange::none)
        return repeat (RollCode::recapture);

    return beatClock.crossedDivision (division) ? repeat (RollCode::restart) : RollCue {};
}

PadChange RollTrigger::patternPadChange (const BlockContext& block) const
{
    return kzoneSequencer.bankChangeKind (block.exchange.outputMask);
}

/** A slice lasts one beat at most, so a long pad plays its slice again on every beat. */
RollCue RollTrigger::divideStep (const BlockContext& block, Division division, bool fires, bool newPad)
{
    const bool newBeat =
        isLong (division) && phaseInBeat (division) < wrapBeats (beatClock.lastBlockRollPhase (division), 1.0);

    if (! newPad && ! newBeat && ! fires)
        return {};

    rollState = RollStatus::runningFromOffset;
    return jumpToSlice (block, division, newPad ? phaseInBeat (division) : 0.0);
}

/** Under other settings the pad may have another length, and the roll another mode. */
RollCue RollTrigger::followNewSettings (const BlockContext& block, StepWord triggers)
{
    const bool toUser = block.switchedOn (Param::userSwitch)
                        || (block.controls.customizationApplied && ! block.isOn (Param::defaultSwitch));
    const bool overDub = block.isOn (Param::overDub);
    const auto pad = overDub ? StepBits::padOf (triggers) : block.heldPad();

    if ((! toUser && ! block.switchedOn (Param::defaultSwitch)) || (! pad && ! overDub))
        return {};

    const auto division = pad ? block.padDivision (*pad) : Division::bar;

    switch (toUser ? block.userRollMode() : RollMode::plain)
    {
        case RollMode::plain: return quantiseToDivision (block, division);
        case RollMode::divide: return jumpToSlice (block, division, phaseInBeat (division));
        case RollMode::slip: beatClock.alignQuarterWithResidue (block.quantize()); return { RollCode::recapture };
    }

    return {};
}

/** Jumps to where the roll would be had it repeated at this division all along. */
RollCue RollTrigger::quantiseToDivision (const BlockContext& block, Division division) const
{
    return { RollCode::jumpToOffset, block.msOf (beatClock.rollPhase (division)) };
}

/** A short pad repeats the beat of the recording that the bar has reached; a long pad moves on with each repeat. */
RollCue RollTrigger::jumpToSlice (const BlockContext& block, Division division, double beatsIntoSlice) const
{
    double slice = 0.0;

    if (! isLong (division))
        slice = beatClock.rollPhase (Division::bar);
    else if (const auto cycle = fourRepeatsOf (division))
        slice = beatClock.rollPhase (*cycle) / beatsOf (division);

    return { RollCode::jumpToOffset, block.beatMs() * static_cast<int> (slice) + block.msOf (beatsIntoSlice) };
}

double RollTrigger::phaseInBeat (Division division) const
{
    return wrapBeats (beatClock.rollPhase (division), 1.0);
}

bool RollTrigger::isInFirstBar (const BlockContext& block)
{
    if (block.rollMode() != RollMode::divide || ! rollStartPosition)
        return false;

    if (wrapBeats (beatClock.getPosition() - *rollStartPosition, BeatClock::cycleBeats) >= beatsOf (Division::bar))
        rollStartPosition.reset();

    return rollStartPosition.has_value();
}
} // namespace tvl
