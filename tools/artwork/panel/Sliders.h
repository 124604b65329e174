/*
 * Declares the pictures of the sliding controls, and where the lever's handle sits in each
 * position.
 */
#pragma once

#include "Theme.h"

namespace tvl::artwork
{
inline constexpr std::size_t numLeverPositions = 4;

double leverHandleY (std::size_t position);

Relief releaseLever (const Order& order);
Relief switchKnob (const Order& order);
Relief touchStrip (const Order& order);
} // namespace tvl::artwork
