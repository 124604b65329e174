/*
 * Loops one recording of a band in time with the beat. startRoll rewinds the ring, playRoll
 * records into it block by block, and three taps read it from its beginning, each with its own
 * loop length. When a tap's count runs out, countSixteenth starts a fade-out, and addTap moves the
 * tap back to 0 once that has ended. setWeights chooses one tap by amount and balances it against
 * the live band.
 */
#include "isolate/BandRoll.h"

namespace tvl::IsolateFx
{
namespace
{
using Stage = BandRoll::Stage;

int sixteenthsOf (std::size_t tap, int lengths)
{
    static constexpr std::array<std::array<int, 3>, 3> table { { { 16, 8, 4 }, { 16, 12, 4 }, { 4, 2, 1 } } };
    return table[lengths][tap];
}

/** The longest roll first swells up beside the live band and then replaces it; the shorter ones follow. */
void setWeights (BandRoll& roll, int amount)
{
    const auto& chosen = roll.taps[amount <= 50 ? 0 : amount <= 100 ? 1 : 2];
    const auto heard = static_cast<float> (roll.stage != Stage::idle && chosen.hasRepeated ? amount : 0);

    // At 20 the chosen tap has weight 0.5 beside a full live band; from 30 on it has 1 and the
    // live band 0.
    for (auto& tap : roll.taps)
        tap.weight.moveTo (&tap == &chosen ? std::clamp (0.05f * heard - 0.5f, 0.0f, 1.0f) : 0.0f);

    roll.dryWeight.moveTo (std::clamp (3.0f - 0.1f * heard, 0.0f, 1.0f));
}

void record (BandRoll& roll, EffectRing& ring, const BandSplit::History& band)
{
    ring.push (band.delayedBy (blockFrames + roll.lagFrames));

    // Back at 0 the ring is full, and another push would write over the beginning that the taps
    // return to.
    if (ring.head() == 0)
        roll.stage = Stage::recorded;
}

void addTap (StereoBlock& sum, BandRoll::Tap& tap, const EffectRing& ring)
{
    // A fade-out begun by this point ends before the tap would read past the end of the ring.
    constexpr int lastTurningPoint = EffectRing::size - rampBlocks * blockFrames;
    tap.hasRepeated |= tap.fade.isFadingOut();
    const auto fade = tap.fade.nextBlock();

    if (tap.weight.isMoving() || tap.weight.value() > 0.0f)
        addScaled (sum, scaled (ring.blockAt (tap.position), fade), tap.weight.nextBlock());

    // Moves on even while the tap is unheard, so that it is in time when the knob brings it in.
    tap.position += blockFrames;

    if (tap.fade.endBlock())
    {
        tap.position = 0;
        tap.fade.fadeIn();
    }
    else if (tap.position >= lastTurningPoint)
    {
        tap.fade.fadeOut();
    }
}
} // namespace

void startRoll (BandRoll& roll, EffectRing& ring, int lengths, int onsetFramesAgo, int linesToWait)
{
    ring.rewind();
    roll.stage = Stage::recording;
    roll.lagFrames = onsetFramesAgo;

    for (std::size_t n = 0; n < roll.taps.size(); ++n)
    {
        roll.taps[n] = {};
        roll.taps[n].sixteenthsToRepeat = sixteenthsOf (n, lengths) + linesToWait;
    }
}

void countSixteenth (BandRoll& roll, int lengths)
{
    for (std::size_t n = 0; n < roll.taps.size(); ++n)
    {
        if (auto& tap = roll.taps[n]; --tap.sixteenthsToRepeat <= 0)
        {
            tap.fade.fadeOut();
            tap.sixteenthsToRepeat = sixteenthsOf (n, lengths);
        }
    }
}

StereoBlock playRoll (BandRoll& roll, EffectRing& ring, const BandSplit::History& band, int amount)
{
    // Recording comes first, because on its first pass a tap reads the block that has just been
    // written.
    if (roll.stage == Stage::recording)
        record (roll, ring, band);

    setWeights (roll, amount);
    auto sum = scaled (band.delayedBy (blockFrames), roll.dryWeight.nextBlock());

    for (auto& tap : roll.taps)
        addTap (sum, tap, ring);

    return sum;
}
} // namespace tvl::IsolateFx
