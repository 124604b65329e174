/*
 * Runs one of four three-band effects on the bus, a block at a time, and moves between them
 * through a fade. The controls are read once per block, the band split, grid count and transient
 * detector are brought up to date, and the selected effect then works from those results. A new
 * selection first fades the running effect out to a dry signal. Only when that fade ends does the
 * selection change, and the new effect is started in the block after.
 */
#include "isolate/IsolateFx.h"

#include "dsp/Knob.h"

#include <utility>

namespace tvl::IsolateFx
{
namespace
{
// The mailbox may hold a number outside the range of effects; it then counts as no effect.
IsolateEffect selectedEffect (const ParameterMailbox& mailbox)
{
    const auto effect = mailbox.get<IsolateEffect> (Word::isolateEffect);
    return effect >= IsolateEffect::isolator && effect <= IsolateEffect::gateDrive ? effect : IsolateEffect::none;
}

IsolateControls readControls (const ParameterMailbox& mailbox)
{
    const auto knob = [&] (Word word) { return std::clamp (mailbox[word], 0, knobMaximum); };
    // Options index four-entry tables such as the isolator's gains, so this range keeps those
    // reads in bounds.
    const auto option = [&] (Word word) { return std::clamp (mailbox[word], 0, 3); };
    const auto frequency = [&] (Word word) { return std::clamp (mailbox[word], 0, 2); };

    return { .knobs = { knob (Word::isoHiVolume), knob (Word::isoMidVolume), knob (Word::isoLowVolume) },
             .options = { .high = { option (Word::isolateHighMin), option (Word::isolateHighMax) },
                          .mid = { option (Word::isolateMidMin), option (Word::isolateMidMax) },
                          .low = { option (Word::isolateLowMin), option (Word::isolateLowMax) } },
             .crossover = { frequency (Word::isolateFreq1), frequency (Word::isolateFreq2) },
             .beatMs = mailbox[Word::beatMs] };
}

// The count is 0 in the block that crosses a line, which is what transRoll() tests for. The cap
// keeps it from overflowing when no line comes.
void followGrid (int& sixteenthCounter, bool lineCrossed)
{
    constexpr int longestCount = 20000;
    sixteenthCounter = lineCrossed ? 0 : std::min (sixteenthCounter + blockFrames, longestCount);
}

// Runs in each block, so the fade out is asked for again until the switch. Going back to the
// running effect during its fade out only refreshes its options: nothing here turns the fade
// round.
void request (IsolateSelection& selection, IsolateEffect newSelection, const PerBand<BandOptions>& options)
{
    const bool cuts = newSelection == IsolateEffect::isolator || newSelection == IsolateEffect::cutAdd;
    const float isolated = cuts ? 1.0f : 0.0f;

    // In the middle of a fade the dry signal is heard, and has to change smoothly too.
    if (selection.wet.isSteady())
        selection.dryIsIsolated.jumpTo (isolated);
    else
        selection.dryIsIsolated.moveTo (isolated);

    if (newSelection == selection.currentSelection)
        selection.latchedOptions = options;
    else
        selection.wet.fadeOut();
}

void switchTo (IsolateSelection& selection, IsolateEffect newSelection, const PerBand<BandOptions>& options)
{
    selection.currentSelection = newSelection;
    selection.latchedOptions = options;
    selection.effectStart = true;
    selection.wet.fadeIn();
}

void startEffect (IsolateState& state, const IsolateControls& controls)
{
    switch (state.selection.currentSelection)
    {
        case IsolateEffect::isolator: return start (state.isolator, controls);
        case IsolateEffect::cutAdd: return start (state.cutAdd, state.detector, controls);
        case IsolateEffect::transRoll: return start (state.transRoll, controls, state.analysis);
        case IsolateEffect::gateDrive: return start (state.gateDrive, controls);
        case IsolateEffect::none: return;
    }
}

StereoBlock runEffect (IsolateState& state, IsolateControls controls, const StereoBlock& bus)
{
    // Overwrites a private copy, so the caller still has the mailbox's options to hand to
    // switchTo().
    controls.options = state.selection.latchedOptions;

    // The start waits until here, so that it sees the knobs and the analysis of the first block
    // the effect plays in.
    if (std::exchange (state.selection.effectStart, false))
        startEffect (state, controls);

    switch (state.selection.currentSelection)
    {
        case IsolateEffect::isolator: return isolator (state.isolator, controls, bus, state.analysis.bands);
        case IsolateEffect::cutAdd: return cutAdd (state.cutAdd, state.detector, state.effectRings, controls, bus);
        case IsolateEffect::transRoll:
            return transRoll (state.transRoll, state.effectRings, controls, state.analysis, state.split,
                              state.sixteenthCounter);
        case IsolateEffect::gateDrive: return gateDrive (state.gateDrive, controls, state.analysis);
        case IsolateEffect::none: break;
    }

    return bus;
}

void fadeToDry (IsolateSelection& selection, StereoBlock& effect, const StereoBlock& bus, const StereoBlock& isolated)
{
    // These ramps advance only while a fade is under way. At other times request() makes
    // dryIsIsolated jump, which can't be heard because no dry signal is mixed in.
    const auto wet = selection.wet.nextBlock();
    const auto isolation = selection.dryIsIsolated.nextBlock();

    for (int i = 0; i < blockFrames; ++i)
        effect[i] = crossfade (crossfade (bus[i], isolated[i], isolation[i]), effect[i], wet[i]);
}
} // namespace

void reset (IsolateState& state)
{
    reset (state.split);
    state.analysis = {};
    state.detector = {};
    state.baseGains = {};
    state.sixteenthCounter = 0;
    state.selection = {};
}

void process (IsolateState& state, const ParameterMailbox& mailbox, StereoBlock& bus)
{
    const auto controls = readControls (mailbox);
    const auto newSelection = selectedEffect (mailbox);
    request (state.selection, newSelection, controls.options);

    analyseBandPeaks (state.analysis, bus);
    splitBandsToRings (state.split, controls.crossover, bus, state.analysis.bands);
    followGrid (state.sixteenthCounter, mailbox.isOn (Word::sixteenthCrossed));
    transientGain (state.detector, bus);

    // Runs even when no fade needs the result, so that its gains already follow the knobs when one
    // begins. It needs the bands of this block, and so comes after the split.
    const auto baseIsolatorOutput = baseIsolator (state.baseGains, controls.knobs, state.analysis.bands);
    auto effectOutput = runEffect (state, controls, bus);

    if (! state.selection.wet.isSteady())
        fadeToDry (state.selection, effectOutput, bus, baseIsolatorOutput);

    // The bus is overwritten last, because the effect and the fade both read the dry input from
    // it.
    bus = effectOutput;

    // Takes this block's selection, so if the choice changed again during the fade, the latest one
    // is started.
    if (state.selection.wet.endBlock())
        switchTo (state.selection, newSelection, controls.options);
}
} // namespace tvl::IsolateFx
