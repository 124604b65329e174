#pragma once

#include "dsp/DspFilters.h"

#include <numbers>

/** Coefficients by the bilinear transform at the engine's rate, worked out in double and stored as float. */
namespace tvl::FilterDesign
{
inline constexpr double butterworthQ = 1.0 / std::numbers::sqrt2;

/** A frequency as the bilinear transform sees it. */
struct Corner
{
    double k;
};

/** The corner that lands exactly on this frequency. */
Corner prewarped (double frequencyHz);

BiquadCoefficients lowPass (Corner, double q = butterworthQ);
BiquadCoefficients highPass (Corner, double q = butterworthQ);

/** Unity in the middle and 3 dB down at the two edges. */
BiquadCoefficients bandPass (Corner lowerEdge, Corner upperEdge);
BiquadCoefficients bandPassAround (Corner centre, double q);

FirstOrderCoefficients firstOrderLowPass (Corner);
FirstOrderCoefficients firstOrderHighPass (Corner);
} // namespace tvl::FilterDesign
