#pragma once

#include "dsp/Block.h"

namespace tvl
{
/** A sampler slot as a pad hears it: at its own speed or resampled to the tempo, and silent before and after.

    Every frame follows from its position alone, so nothing has to be rendered ahead. The audio is not owned.
*/
class SlotReader
{
public:
    SlotReader() = default;

    /** `rate` is above 0: the slot's frames for each frame played. */
    explicit SlotReader (std::span<const Frame> audio, double rate = 1.0)
        : frames (audio),
          step (rate > fastestInterpolatedRate ? std::trunc (rate) : rate),
          origin (rate > fastestInterpolatedRate ? 0.0 : rate - 1.0)
    {
    }

    /** How long the slot plays, in frames. */
    int length() const { return static_cast<int> (std::min (static_cast<double> (frames.size()) / step, longest)); }

    Frame operator[] (int position) const
    {
        if (step == 1.0)
            return frameAt (position);

        const double place = origin + position * step;
        const double whole = std::floor (place);
        const auto index = static_cast<std::ptrdiff_t> (whole);
        return crossfade (frameAt (index), frameAt (index + 1), static_cast<float> (place - whole));
    }

private:
    /** Above this rate, whole frames are picked at whole strides. */
    static constexpr double fastestInterpolatedRate = 4.0;

    /** Six hours, which keeps every position within an int. */
    static constexpr double longest = 1 << 30;

    Frame frameAt (std::ptrdiff_t index) const
    {
        return index >= 0 && index < std::ssize (frames) ? frames[static_cast<std::size_t> (index)] : Frame {};
    }

    std::span<const Frame> frames;
    double step = 1.0;
    double origin = 0.0;
};
} // namespace tvl
