/*
 * Gates one band in time with the beat, through one gain for the chops and another for the
 * eight-step pattern. playTrans applies the state that the previous block left, then advances both
 * counters and decides whether the gate is open for the next block. startTrans places the counters
 * at an onset. countSixteenth then pulls the chop back to the grid on each beat, or the pattern on
 * each bar.
 */
#include "isolate/BandTrans.h"

namespace tvl::IsolateFx
{
namespace
{
constexpr int edgeBlocks = 4;
constexpr int tickFrames = 8;
constexpr int idleAmount = 10;
constexpr int numSteps = 8;
constexpr int sixteenthsPerBeat = 16;
constexpr int sixteenthsPerBar = 4 * sixteenthsPerBeat;

struct Chop
{
    int cycleFrames;
    int periodFrames;
    float openFrames;
};

/** How long the gate stays open, as a share of the whole cycle. */
float openShare (const TransSettings& settings)
{
    const auto amount = static_cast<float> (settings.amount);

    if (settings.style == TransStyle::pattern || settings.amount <= idleAmount)
        return 1.0f;

    // The slopes meet at about 0.25 for amount 60 and 0.125 for amount 100, which are the shares
    // where chopOf adds openings.
    if (settings.amount <= 60)
        return 0.625f - 0.00625f * amount;

    return settings.amount <= 100 ? 0.4375f - 0.003125f * amount : 0.65f - 0.00525f * amount;
}

/** Each time the opening has shrunk to a quarter of the period, the gate doubles its speed. */
Chop chopOf (const TransSettings& settings)
{
    constexpr std::array eighthFramesPerBeatMs { 6, 3, 24 };
    const int eighthFrames = eighthFramesPerBeatMs[static_cast<std::size_t> (settings.style)] * settings.beatMs;
    // The factor 8 lets the cycle divide evenly by 1, 2 or 4 openings and by tickFrames. A beat of
    // 500 ms in the first style gives 8 * 3000 = 24000 frames.
    const int cycleFrames = 8 * std::clamp (eighthFrames, 480, 768000);

    const float share = openShare (settings);
    // At amount 80 the share is 0.1875, so there are two openings in a cycle and each fills 37.5 %
    // of its period.
    const int openings = share > 0.25f ? 1 : share > 0.125f ? 2 : 4;

    return { cycleFrames, cycleFrames / openings, share * static_cast<float> (cycleFrames) };
}

/** The off-beats go first, then the second and fourth beat, then the third. */
float gainOfStep (int step, int amount)
{
    const auto down = static_cast<float> (amount);
    // Odd steps fade out between amounts 10 and 50, steps 2 and 6 between 50 and 90, and step 4
    // between 90 and 110. Step 0 stays.
    const float gain = step % 2 != 0   ? 1.25f - 0.025f * down
                       : step % 4 != 0 ? 2.25f - 0.025f * down
                       : step != 0     ? 5.5f - 0.05f * down
                                       : 1.0f;

    return std::clamp (gain, 0.0f, 1.0f);
}

void tick (BandTrans& trans, const Chop& chop, int halfBeatFrames)
{
    if ((trans.chopFrames += tickFrames) >= chop.cycleFrames)
        trans.chopFrames = 0;

    if ((trans.stepFrames += tickFrames) >= halfBeatFrames)
    {
        trans.step = (trans.step + 1) % numSteps;
        trans.stepFrames = 0;
    }
}
} // namespace

void startTrans (BandTrans& trans, int onsetFramesAgo, int linesToWait)
{
    trans.sixteenthsIntoBar = -linesToWait;
    trans.chopFrames = 0;
    // Open, but over the usual edge: a shut gate that jumped open would click on whatever the band still holds.
    trans.isOpen = true;
    trans.step = 0;
    // A negative start makes step 0 longer by that many frames.
    trans.stepFrames = linesToWait > 0 ? -onsetFramesAgo : onsetFramesAgo;
}

void countSixteenth (BandTrans& trans, TransStyle style)
{
    // A count that began at -1 reaches 0 on the awaited line, which leaves the counters as
    // startTrans set them.
    if (++trans.sixteenthsIntoBar == 0 || trans.sixteenthsIntoBar % sixteenthsPerBeat != 0)
        return;

    trans.sixteenthsIntoBar %= sixteenthsPerBar;

    if (style != TransStyle::pattern)
        trans.chopFrames = 0;
    else if (trans.sixteenthsIntoBar == 0)
        trans.step = trans.stepFrames = 0;
}

void playTrans (BandTrans& trans, const TransSettings& settings, bool isWaiting, StereoBlock& band)
{
    const bool playsPattern = settings.style == TransStyle::pattern && ! isWaiting;
    trans.stepGain.moveTo (playsPattern ? gainOfStep (trans.step, settings.amount) : 1.0f, edgeBlocks);
    trans.chopGain.moveTo (trans.isOpen ? 1.0f : 0.0f, edgeBlocks);

    scale (band, trans.stepGain.nextBlock());
    scale (band, trans.chopGain.nextBlock());

    // Held at the start while idle, so that the cycle begins with its opening when the knob goes
    // past idleAmount.
    if (settings.style != TransStyle::pattern && settings.amount <= idleAmount)
        trans.chopFrames = 0;

    const auto chop = chopOf (settings);

    for (int frame = 0; frame < blockFrames; frame += tickFrames)
        tick (trans, chop, settings.beatMs * framesPerMs / 2);

    // This is heard from the next block on, when chopGain starts to move over edgeBlocks blocks.
    trans.isOpen = static_cast<float> (trans.chopFrames % chop.periodFrames) < chop.openFrames;
}
} // namespace tvl::IsolateFx
