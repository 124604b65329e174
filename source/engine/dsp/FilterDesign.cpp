/*
 * Turns frequencies in hertz into filter coefficients. A frequency goes through prewarped() first,
 * and the resulting Corner feeds one of the filter designs. These only choose a numerator and a
 * width, then leave the bilinear transform and normalising to secondOrder() or firstOrder().
 */
#include "dsp/FilterDesign.h"

namespace tvl::FilterDesign
{
namespace
{
/** The poles of s^2 + width s + centreSquared, under a numerator that is not yet normalised. */
BiquadCoefficients secondOrder (double b0, double b1, double b2, double width, double centreSquared)
{
    // Dividing by the denominator's constant term makes that term 1, so it need not be stored.
    const double norm = 1.0 / (1.0 + width + centreSquared);
    const auto stored = [norm] (double coefficient) { return static_cast<float> (coefficient * norm); };

    return { stored (b0), stored (b1), stored (b2), stored (2.0 * (centreSquared - 1.0)),
             stored (1.0 - width + centreSquared) };
}

FirstOrderCoefficients firstOrder (double b0, double b1, double k)
{
    const auto stored = [k] (double coefficient) { return static_cast<float> (coefficient / (1.0 + k)); };

    return { stored (b0), stored (b1), stored (k - 1.0) };
}
} // namespace

Corner prewarped (double frequencyHz)
{
    // The frequency must stay below half the engine rate, where the tangent runs to infinity; at a
    // quarter of the rate, k is 1.
    return { std::tan (std::numbers::pi * frequencyHz / engineRateHz) };
}

BiquadCoefficients lowPass (Corner corner, double q)
{
    const double squared = corner.k * corner.k;
    return secondOrder (squared, 2.0 * squared, squared, corner.k / q, squared);
}

BiquadCoefficients highPass (Corner corner, double q)
{
    return secondOrder (1.0, -2.0, 1.0, corner.k / q, corner.k * corner.k);
}

BiquadCoefficients bandPass (Corner lowerEdge, Corner upperEdge)
{
    // The upper edge must be the higher one, or the width is not positive. Edges of 0.5 and 2 give
    // a width of 1.5 around a centre of 1.
    const double width = upperEdge.k - lowerEdge.k;
    return secondOrder (width, 0.0, -width, width, lowerEdge.k * upperEdge.k);
}

BiquadCoefficients bandPassAround (Corner centre, double q)
{
    const double width = centre.k / q;
    return secondOrder (width, 0.0, -width, width, centre.k * centre.k);
}

FirstOrderCoefficients firstOrderLowPass (Corner corner)
{
    return firstOrder (corner.k, corner.k, corner.k);
}

FirstOrderCoefficients firstOrderHighPass (Corner corner)
{
    return firstOrder (1.0, -1.0, corner.k);
}
} // namespace tvl::FilterDesign
