#pragma once

#include "Theme.h"

namespace tvl::artwork
{
inline constexpr int numMeterSegments = 11;

/** The middle of a meter's segment, counted from 0 at the left. */
Point meterSegmentCentre (Control meter, int segment);

Relief levelMeter (const Order& order);
Relief tempoDigit (const Order& order);
Relief nudgePercent (const Order& order);
Relief sceneRing (const Order& order);
Relief sceneCaption (const Order& order);
Relief releaseLeds (const Order& order);
} // namespace tvl::artwork
