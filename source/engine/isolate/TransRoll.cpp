/*
 * Listens for onsets in each band and lets them start a roll or a chop in line with the 1/16-beat
 * grid. A knob that leaves its centre zone arms one of the two, and an onset no more than 20 ms
 * old starts it. Per band, the order in a block is to move the knob, listen, count a grid line,
 * start what is armed, play the roll, and run the chop over the roll's output.
 */
#include "isolate/TransRoll.h"

#include "dsp/Knob.h"

#include <utility>

namespace tvl::IsolateFx
{
namespace
{
using Channel = TransRollState::Channel;
using OnsetDetector = TransRollState::OnsetDetector;

constexpr int recentFrames = 20 * framesPerMs;
// A roll may start from an onset this far back, so the history has to hold that stretch and the
// current block.
static_assert (recentFrames + blockFrames <= BandSplit::History::size);

// Shares of the band's own level, in the order high, mid, low. The low band has to come closer to
// its level to count.
constexpr PerBand<float> onsetThresholds { 0.5625f, 0.5625f, 0.7f };

/** Between these the knob leaves its band alone. */
constexpr int centreBottom = 119, centreTop = 136;

int upAmount (int knob)
{
    return std::max (knob - centreTop, 0);
}

int downAmount (int knob)
{
    return std::max (centreBottom - knob, 0);
}

// Arms only on the step out of the centre zone. Holding the knob off centre doesn't arm it again
// after an onset has used it up.
void moveKnob (Channel& channel, int knob)
{
    const int previous = std::exchange (channel.smoothedKnob, knob);

    // The last roll is over: until the next transient there is nothing to repeat.
    if (upAmount (knob) > 0 && upAmount (previous) == 0)
    {
        channel.rollArmed = true;
        channel.roll.stage = BandRoll::Stage::idle;
    }

    if (downAmount (knob) > 0 && downAmount (previous) == 0)
        channel.transArmed = true;
}

void listen (OnsetDetector& onsets, const MonoBlock& bandEnvelope, float bandLevel, float threshold)
{
    onsets.level.moveTo (bandLevel);
    const auto levels = onsets.level.nextBlock();
    float envelope = onsets.envelope;
    bool isLoud = false;

    for (int i = 0; i < blockFrames; ++i)
    {
        // Rises at once and then decays by a fixed factor per frame, halving in about 4170 frames.
        envelope = bandEnvelope[i] > envelope ? bandEnvelope[i] : envelope * 0.9998339f;
        isLoud |= envelope > threshold * levels[i];
    }

    onsets.envelope = envelope < 1.0e-10f ? 0.0f : envelope;
    // The cap has to stay above recentFrames, or a band without onsets would look recent. At 48
    // frames per ms that is 1000 against 960.
    onsets.framesSinceOnset = std::min (onsets.framesSinceOnset + blockFrames, OnsetDetector::longAgo);

    // A band that stays loud counts as a new onset again once recentFrames have passed.
    if (isLoud && onsets.framesSinceOnset >= recentFrames)
        onsets.framesSinceOnset = 0;
}

/** An onset belongs to the nearer line of the grid. A roll that comes after its line reaches no further back. */
void startWhatIsArmed (Channel& channel, EffectRing& ring, int rollLengths, int sixteenthCounter, int beatMs)
{
    const int onsetFramesAgo = channel.onsets.framesSinceOnset;

    if (onsetFramesAgo > recentFrames)
        return;

    // Half of a sixteenth is 1/32 of a beat: with a 500 ms beat and 48 frames per ms, 750 frames.
    // At 600 frames past the line the start is late and waits for no line, and a roll whose onset
    // was 900 frames ago reaches back only 600.
    const int halfSixteenthFrames = beatMs * framesPerMs / 32;
    const bool isLate = sixteenthCounter <= halfSixteenthFrames;
    const int linesToWait = isLate ? 0 : 1;

    if (std::exchange (channel.rollArmed, false))
        startRoll (channel.roll, ring, rollLengths,
                   isLate ? std::min (onsetFramesAgo, sixteenthCounter) : onsetFramesAgo, linesToWait);

    if (std::exchange (channel.transArmed, false))
        startTrans (channel.trans, onsetFramesAgo, linesToWait);
}
} // namespace

void start (TransRollState& state, const IsolateControls& controls, const BandAnalysis& analysis)
{
    state = {};

    for (auto band : allBands)
    {
        auto& channel = state.channels[band];
        channel.smoothedKnob = controls.knobs[band];
        // A knob that is already off centre has to be armed here, since moveKnob() would see no
        // step out of the centre.
        channel.rollArmed = upAmount (channel.smoothedKnob) > 0;
        channel.transArmed = downAmount (channel.smoothedKnob) > 0;
        // Jumps, because a level that ramped up from zero would let very quiet sounds pass as
        // onsets.
        channel.onsets.level.jumpTo (analysis.bandLevel[band]);
    }
}

StereoBlock transRoll (TransRollState& state, EffectRings& rings, const IsolateControls& controls,
                       const BandAnalysis& analysis, const BandSplit& split, int sixteenthCounter)
{
    StereoBlock sum {};

    for (auto band : allBands)
    {
        auto& channel = state.channels[band];
        const auto style = static_cast<TransStyle> (oneOfThree (controls.options[band].min));
        const int rollLengths = oneOfThree (controls.options[band].max);

        moveKnob (channel, stepTowards (channel.smoothedKnob, controls.knobs[band]));
        listen (channel.onsets, analysis.bandEnvelope[band], analysis.bandLevel[band], onsetThresholds[band]);

        // Counted first: for whatever starts in this block, this line is the beginning and not a sixteenth gone by.
        if (sixteenthCounter == 0)
        {
            countSixteenth (channel.roll, rollLengths);
            countSixteenth (channel.trans, style);
        }

        startWhatIsArmed (channel, rings[band], rollLengths, sixteenthCounter, controls.beatMs);

        auto block = playRoll (channel.roll, rings[band], split.bandRings[band], upAmount (channel.smoothedKnob));
        playTrans (channel.trans, { style, downAmount (channel.smoothedKnob), controls.beatMs }, channel.transArmed,
                   block);
        add (sum, block);
    }

    return sum;
}
} // namespace tvl::IsolateFx
