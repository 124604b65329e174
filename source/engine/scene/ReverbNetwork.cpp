/*
 * Makes the reverb tail from delay lines. Each block is read from the five combs and summed, the
 * combs are refilled with input and crossed feedback, and the sum then runs through two allpasses
 * in series. Comb lengths and gains move linearly per frame towards the room set by glideTo. After
 * startNetwork the output is silent until the lines have been overwritten, and only then does the
 * feedback begin.
 */
#include "scene/ReverbNetwork.h"

#include "scene/ReverbLaws.h"

namespace tvl::SceneFx
{
namespace
{
using Comb = ReverbNetwork::Comb;
using Glide = ReverbNetwork::Glide;

constexpr std::array<Frame, 5> combFrames {
    { { 1060, 1856 }, { 1916, 1115 }, { 1145, 1961 }, { 1992, 1190 }, { 1032, 1146 } }
};

// Not scaled by the room, so only the combs slide in pitch.
constexpr std::array<Frame, 2> allpassFrames { { { 335, 395 }, { 1091, 1031 } } };
constexpr float allpassGain = 0.7f;

constexpr FirstOrderCoefficients highPass25Hz { 0.9983664f, -0.9983664f, -0.9967329f };

constexpr int warmUpFrames = 12384;
static_assert (warmUpFrames >= ReverbNetwork::CombLine::size, "nothing of an earlier run may be left in the lines");

constexpr std::array sides { &Frame::left, &Frame::right };

void aim (Glide& glide, Frame target, int blocks)
{
    glide.target = target;
    glide.step = (target - glide.value) * (1.0f / static_cast<float> (blocks * blockFrames));
}

void arrive (ReverbNetwork& network)
{
    // Lands exactly on the target, free of summed rounding, and the zero step lets modulatedRead
    // take whole blocks again.
    for (auto& comb : network.combs)
        for (auto* glide : { &comb.lengthFrames, &comb.gain })
            *glide = { glide->target, glide->target, {} };

    network.glideBlocksLeft = 0;
}

/** Each side at a delay of its own. */
template <typename Line>
StereoBlock readSides (const Line& line, Frame delayFrames)
{
    auto block = line.delayedBy (static_cast<int> (delayFrames.left));
    const auto right = line.delayedBy (static_cast<int> (delayFrames.right));

    for (int i = 0; i < blockFrames; ++i)
        block[i].right = right[i].right;

    return block;
}

void addComb (StereoBlock& sum, Comb& comb, const StereoBlock& input, const MonoBlock& opening, bool dampsLows)
{
    auto delayed = modulatedRead (comb.line, comb.lengthFrames);
    StereoBlock gains;

    for (auto& gain : gains)
        gain = comb.gain.value += comb.gain.step;

    scale (gains, opening);

    // The sum takes the sound before the damping, which therefore acts on the feedback only.
    for (int i = 0; i < blockFrames; ++i)
        sum[i] += gains[i] * delayed[i];

    if (dampsLows)
        DspFilters::firstOrderStereo (delayed, delayed, highPass25Hz, comb.damping);

    for (int i = 0; i < blockFrames; ++i)
    {
        const auto fedBack = gains[i] * delayed[i];
        delayed[i] = input[i] + Frame { fedBack.right, fedBack.left };
    }

    comb.line.push (delayed);
}

void diffuse (StereoBlock& block, ReverbNetwork::AllpassLine& line, Frame lengthFrames)
{
    auto delayed = readSides (line, lengthFrames);

    for (int i = 0; i < blockFrames; ++i)
    {
        // An impulse of 1 leaves as -0.7 and stores 0.51; one delay later 0.51 comes out and 0.357
        // goes back in.
        const auto out = delayed[i] - allpassGain * block[i];
        delayed[i] = block[i] + allpassGain * out;
        block[i] = out;
    }

    line.push (delayed);
}

void warmUp (ReverbNetwork& network, const StereoBlock& input)
{
    // Pushed without feedback, so that old contents drop out of the line instead of going round
    // again. The allpasses are flushed with silence.
    for (auto& comb : network.combs)
        comb.line.push (input);

    for (auto& line : network.allpasses)
        line.push ({});

    network.framesFilled += blockFrames;
}
} // namespace

void startNetwork (ReverbNetwork& network, Room room)
{
    // A one-block glide ended at once by arrive is a jump. The lines are not cleared here:
    // framesFilled at 0 makes the warm-up overwrite them.
    glideTo (network, room, 1);
    arrive (network);
    network.framesFilled = 0;
    network.wakeGate.jumpTo (0.0f);

    for (auto& comb : network.combs)
        comb.damping = {};
}

void glideTo (ReverbNetwork& network, Room room, int blocks)
{
    for (std::size_t n = 0; n < network.combs.size(); ++n)
    {
        const auto lengthFrames = combFrames[n] * room.sizeFactor;
        Frame gain;

        // Taken from each side's own target length, so longer combs get a lower gain and all of
        // them die away together.
        for (auto side : sides)
            gain.*side = ReverbLaws::combGain (lengthFrames.*side, room.reverbSeconds);

        aim (network.combs[n].lengthFrames, lengthFrames, blocks);
        aim (network.combs[n].gain, gain, blocks);
    }

    network.glideBlocksLeft = blocks;
}

StereoBlock reverberate (ReverbNetwork& network, const StereoBlock& input, bool dampsLows)
{
    StereoBlock tail {};

    if (network.framesFilled <= warmUpFrames)
    {
        warmUp (network, input);
    }
    else
    {
        const auto opening = network.wakeGate.nextBlock (true);

        for (auto& comb : network.combs)
            addComb (tail, comb, input, opening, dampsLows);

        for (std::size_t n = 0; n < network.allpasses.size(); ++n)
            diffuse (tail, network.allpasses[n], allpassFrames[n]);
    }

    // Counts down during the warm-up too, when no comb advances its glide; arrive then puts the
    // values in place.
    if (network.glideBlocksLeft > 0 && --network.glideBlocksLeft == 0)
        arrive (network);

    return tail;
}

StereoBlock modulatedRead (const ReverbNetwork::CombLine& line, Glide& lengthFrames)
{
    if (lengthFrames.step == Frame {})
        return readSides (line, lengthFrames.value);

    StereoBlock block;
    auto length = lengthFrames.value;

    for (int i = 0; i < blockFrames; ++i)
    {
        // The fraction is cut off. With a step of 0.1 the delay grows by one frame in ten, so now
        // and then a frame is read twice and the pitch sinks.
        for (auto side : sides)
            block[i].*side = line[line.head() + i - static_cast<int> (length.*side)].*side;

        length += lengthFrames.step;
    }

    lengthFrames.value = length;
    return block;
}
} // namespace tvl::SceneFx
