#pragma once

#include "dsp/Block.h"

#include <vector>

namespace tvl
{
/** A circular buffer that no position can leave: every position, negative ones too, wraps by itself.

    Only the constructor allocates, and it touches every page, so the audio thread never meets a fresh one.
*/
template <typename Sample, int length>
class Ring
{
public:
    using Block = std::array<Sample, blockFrames>;

    static constexpr int size = length;
    static_assert (size % blockFrames == 0, "a block written at the head must never straddle the end");

    Ring() = default;
    Ring (const Ring&) = delete;
    Ring& operator= (const Ring&) = delete;

    static constexpr int wrap (int position)
    {
        const int remainder = position % size;
        return remainder < 0 ? remainder + size : remainder;
    }

    /** Silences the whole ring and rewinds it. Too slow for the audio thread. */
    void clear()
    {
        std::fill (samples.begin(), samples.end(), Sample {});
        rewind();
    }

    /** Moves the head back to the start; what was written stays. */
    void rewind() { writePosition = 0; }

    /** Where the next block will be written. */
    int head() const { return writePosition; }

    /** Writes a block at the head and moves the head on. */
    void push (const Block& block)
    {
        std::copy (block.begin(), block.end(), samples.begin() + writePosition);
        writePosition = wrap (writePosition + blockFrames);
    }

    Sample operator[] (int position) const { return samples[static_cast<std::size_t> (wrap (position))]; }

    /** Fills `out`, which is no longer than the ring, from `position` onwards. */
    void read (int position, std::span<Sample> out) const
    {
        const int start = wrap (position);
        const int beforeEnd = size - start;

        fetchAhead (start + static_cast<int> (out.size()), static_cast<int> (out.size()));

        if (std::ssize (out) <= beforeEnd)
        {
            std::copy_n (samples.begin() + start, out.size(), out.begin());
            return;
        }

        std::copy_n (samples.begin() + start, beforeEnd, out.begin());
        std::copy_n (samples.begin(), std::ssize (out) - beforeEnd, out.begin() + beforeEnd);
    }

    Block blockAt (int position) const
    {
        Block block;
        read (position, block);
        return block;
    }

    /** The block that starts `frames` behind the head: read before push(), it is the input delayed by that much. */
    Block delayedBy (int frames) const { return blockAt (writePosition - frames); }

private:
    /** A delayed read moves on by as much as it read, block after block. Asking for the next stretch now means that it
        is in the cache when the next block wants it, rather than far out in a ring of megabytes. */
    void fetchAhead (int position, int frames) const
    {
        constexpr int cacheLineBytes = 64;
        constexpr int framesPerLine = std::max (1, cacheLineBytes / static_cast<int> (sizeof (Sample)));

        for (int frame = 0; frame <= frames; frame += framesPerLine)
            __builtin_prefetch (samples.data() + wrap (position + frame));
    }

    std::vector<Sample> samples = std::vector<Sample> (size);
    int writePosition = 0;
};

template <int frames>
using StereoRing = Ring<Frame, frames>;
} // namespace tvl
