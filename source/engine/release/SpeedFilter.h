#pragma once

#include "dsp/DspFilters.h"

namespace tvl
{
/** The dullness of a slowing record: a low-pass that is wide open at normal speed and closed at a standstill. */
struct SpeedFilter
{
    Frame process (Frame in, float speed)
    {
        const float opening = std::clamp (speed, 0.0f, 1.0f);
        const FirstOrderCoefficients section { opening, opening, 2.0f * opening - 1.0f };

        for (auto& state : states)
            in = DspFilters::onePoleStereo (in, section, state);

        return in;
    }

    std::array<FirstOrderState, 2> states {};
};
} // namespace tvl
