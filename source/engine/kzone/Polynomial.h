#pragma once

#include <array>

namespace tvl
{
/** A fitted curve. Its coefficients run from the highest power down to the constant. */
template <int degree>
struct Polynomial
{
    constexpr double operator() (double x) const
    {
        double sum = 0.0;

        for (double coefficient : coefficients)
            sum = sum * x + coefficient;

        return sum;
    }

    std::array<double, degree + 1> coefficients;
};
} // namespace tvl
