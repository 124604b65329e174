#pragma once

#include "dsp/DspFilters.h"

#include <cstdint>

namespace tvl
{
/** How the kick is found and how hard it is pulled down. */
enum class TransientMode
{
    normal,
    gentle, ///< Listens lower, and leaves twice as much.
    hard    ///< Reacts sooner, holds longer and leaves next to nothing.
};

/** A sixth-order Butterworth filter. */
using SteepFilter = std::array<BiquadCoefficients, 3>;
using SteepFilterState = std::array<BiquadState, 3>;

/** The bass that the detector listens to, and everything else. */
struct BassSplit
{
    SteepFilter lowPass, highPass;
};

/** Brings the bass down to one value per block: a second-order CIC filter on 16-bit samples.

    The integrators overflow all the time, and the combs take the overflow out again.
*/
class BlockDecimator
{
public:
    float process (const StereoBlock&);

private:
    std::uint32_t firstSum = 0, secondSum = 0;
    std::array<std::array<std::uint32_t, 2>, 2> combs {};
};

/** Finds kicks, and works out the gain that would bring each of them down to the bass around it. */
struct TransientDetector
{
    TransientMode transientMode = TransientMode::normal;

    /** 1 between kicks. */
    MonoBlock transientGainCurve {};

    SteepFilterState detectorSections {};
    BlockDecimator decimator;

    float envelope = 0.0f;
    float peak = 0.0f;
    float average = 0.0f;
    float slowlyFallingAverage = 0.0f;
    float slowlyRisingAverage = 0.0f;
    int blocksIntoTransient = 0;
    float gain = 1.0f;
};

namespace IsolateFx
{
const BassSplit& bassSplit (TransientMode);
void transientGain (TransientDetector&, const StereoBlock& bus);
} // namespace IsolateFx
} // namespace tvl
