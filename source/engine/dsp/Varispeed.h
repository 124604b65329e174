#pragma once

#include "dsp/DspFilters.h"
#include "dsp/Ring.h"

#include <concepts>

namespace tvl
{
/** Audio with a frame at every position: a ring, which wraps, or a sample, which is silent outside itself. */
template <typename Source>
concept FrameSource = requires (const Source& source, int position)
{
    {
        source[position]
        } -> std::convertible_to<Frame>;
};

/** A playback speed of 1 + step or 1 - step. The default is normal speed. */
struct VarispeedRate
{
    bool faster = false;

    /** Never negative. Slowing down ends at a standstill. */
    float step = 0.0f;
};

/** When a head has drifted too far from its reference, and how it is brought back. All in frames. */
struct VarispeedControl
{
    int thresholdSlow, jumpSlow;
    int thresholdFast, jumpFast;

    /** The length of the crossfade: a whole number of reads. */
    int spliceLength;
};

/** A tape head that changes pitch without changing time: whenever it has drifted, a second head starts nearer the
    right place and takes over in a crossfade. Assign `{ position }` to start afresh.
*/
struct VarispeedVoice
{
    /** Moves the head and abandons any splice; the output filter rings on. */
    void jumpTo (int position) { *this = { .readPosition = position, .filterState = filterState }; }

    int readPosition = 0;
    float fraction = 0.0f;
    int secondPosition = 0;

    /** The frames of the running splice that have been played; 0 between splices. */
    int spliceCount = 0;

    BiquadState filterState {};
};

namespace varispeed
{
/** 20 Hz to 20 kHz: it takes out the rumble of the splices and the worst of the interpolation's images. */
inline constexpr BiquadCoefficients outputBandPass { 0.78780311f, 0.0f, -0.78780311f, -0.42026737f, -0.57560629f };

/** A slow head stands its fraction before its position, a fast one its fraction after it. */
struct Head
{
    int position;
    float fraction;
};

Head play (const FrameSource auto& source, Head head, VarispeedRate rate, std::span<Frame> out)
{
    const int direction = rate.faster ? 1 : -1;
    const float step = rate.faster ? rate.step : std::min (rate.step, 1.0f);

    for (auto& frame : out)
    {
        frame = crossfade (source[head.position], source[head.position + direction], head.fraction);
        ++head.position;

        for (head.fraction += step; head.fraction >= 1.0f; head.fraction -= 1.0f)
            head.position += direction;
    }

    return head;
}

/** Both gains are 0.75 halfway, between equal gain and equal power, for the two heads are only partly alike. */
constexpr Frame splice (Frame outgoing, Frame incoming, float phase)
{
    const float bulge = phase * (1.0f - phase) + 0.5f;
    return 2.0f * bulge * crossfade (outgoing, incoming, phase);
}

struct Drift
{
    bool needsSplice;
    int spliceTo;
};

/** `driftAt (position)` judges the place that the main head has reached. */
void read (VarispeedVoice& voice, const FrameSource auto& source, VarispeedRate rate, int spliceLength,
           std::span<Frame> out, auto driftAt)
{
    const float fraction = voice.fraction;
    const auto head = play (source, { voice.readPosition, fraction }, rate, out);
    voice.readPosition = head.position;
    voice.fraction = head.fraction;

    if (const Drift drift = driftAt (head.position); drift.needsSplice || voice.spliceCount > 0)
    {
        StereoBlock block;
        const auto incoming = std::span (block).first (out.size());
        const int start = voice.spliceCount == 0 ? drift.spliceTo : voice.secondPosition;
        voice.secondPosition = play (source, { start, fraction }, rate, incoming).position;

        const float phaseStep = 1.0f / static_cast<float> (spliceLength);

        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = splice (out[i], incoming[i], static_cast<float> (voice.spliceCount++) * phaseStep);

        if (voice.spliceCount >= spliceLength)
        {
            voice.readPosition = voice.secondPosition;
            voice.spliceCount = 0;
        }
    }

    DspFilters::biquadStereo (out, out, outputBandPass, voice.filterState);
}
} // namespace varispeed

/** Plays up to a block of recorded audio at another pitch, in time with a playhead that moves at normal speed.

    `referencePosition` is where that playhead stands after these frames. A slow head that lags it by more than the
    threshold splices onto it, so `jumpSlow` plays no part; a fast head that leads it by more than the threshold
    splices back by its jump. Positions count on without wrapping, also in a ring.
*/
void readVarispeed (VarispeedVoice& voice, const FrameSource auto& source, int referencePosition, VarispeedRate rate,
                    const VarispeedControl& control, std::span<Frame> out)
{
    // At normal speed whole frames are played, for interpolation would only dull them.
    if (rate.step == 0.0f)
        voice.fraction = 0.0f;

    varispeed::read (
        voice, source, rate, control.spliceLength, out,
        [&] (int position) -> varispeed::Drift
        {
            if (rate.faster)
                return { position - referencePosition > control.thresholdFast, position - control.jumpFast };

            return { referencePosition - position > control.thresholdSlow, referencePosition };
        });
}

/** Plays a block of live audio at another pitch, trailing the head of the ring into which it has just been pushed.

    A slow head that trails by more than its threshold splices forward by its jump; a fast head that comes closer than
    its threshold splices back by its jump. Positions wrap with the ring, so the voice can run for ever.
*/
template <int ringFrames>
void readVarispeed (VarispeedVoice& voice, const StereoRing<ringFrames>& ring, VarispeedRate rate,
                    const VarispeedControl& control, StereoBlock& out)
{
    varispeed::read (voice, ring, rate, control.spliceLength, out,
                     [&] (int position) -> varispeed::Drift
                     {
                         const int lag = ringFrames - ring.wrap (position - ring.head());

                         if (rate.faster)
                             return { lag < control.thresholdFast, position - control.jumpFast };

                         return { lag > control.thresholdSlow, position + control.jumpSlow };
                     });

    voice.readPosition = ring.wrap (voice.readPosition);
}
} // namespace tvl
