/*
 * Reads echoes from a delay line through two gates, one for a line that is not yet full enough and
 * one for a change of length.
 */
#include "scene/EchoTap.h"

#include "scene/SceneKnobs.h"

namespace tvl::SceneFx
{
int echoFrames (int timeOption, int beatMs)
{
    static constexpr std::array sixteenthsOfABeat { 1, 2, 4, 8, 12, 16, 32, 64, 128 };
    // At 500 ms a beat, option 3 gives 8 * 500 / 16 = 250 ms.
    return pick (sixteenthsOfABeat, timeOption) * beatMs * framesPerMs / 16;
}

StereoBlock readTapQuickly (EchoTap& tap, const DelayLine& line, int wantedFrames)
{
    auto block = line.delayedBy (tap.lengthFrames);
    scale (block, tap.fillGate.nextBlock (line.holds (wantedFrames)));
    scale (block, tap.lengthGate.nextBlock (tap.lengthFrames == wantedFrames));

    // This block was still read at the old length; the gate reopens from the next call, when both
    // lengths agree.
    if (tap.lengthGate.isShut())
        tap.lengthFrames = wantedFrames;

    return block;
}

StereoBlock readTapGently (EchoTap& tap, const DelayLine& line, int wantedFrames)
{
    auto block = line.delayedBy (tap.lengthFrames);
    scale (block,
           tap.fillGate.next (line.holds (wantedFrames)) * tap.lengthGate.next (tap.lengthFrames == wantedFrames));

    if (tap.lengthGate.isShut())
        tap.lengthFrames = wantedFrames;

    return block;
}
} // namespace tvl::SceneFx
