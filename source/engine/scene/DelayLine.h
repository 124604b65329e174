#pragma once

#include "dsp/Ring.h"

namespace tvl
{
/** Four seconds of stereo memory that can be emptied at once: whatever lies before restart() reads as silence. */
class DelayLine
{
public:
    void restart() { framesHeld = 0; }

    bool holds (int frames) const { return framesHeld >= frames; }

    void push (const StereoBlock& block)
    {
        ring.push (block);
        framesHeld = std::min (framesHeld + blockFrames, Memory::size);
    }

    /** Fills `out`, starting `delayFrames` behind the head. */
    void read (int delayFrames, std::span<Frame> out) const
    {
        ring.read (ring.head() - delayFrames, out);
        std::fill_n (out.begin(), std::clamp (delayFrames - framesHeld, 0, static_cast<int> (out.size())), Frame {});
    }

    StereoBlock delayedBy (int frames) const
    {
        StereoBlock block;
        read (frames, block);
        return block;
    }

private:
    using Memory = StereoRing<4096 * framesPerMs>;

    Memory ring;
    int framesHeld = 0;
};
} // namespace tvl
