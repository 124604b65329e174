#pragma once

#include "Theme.h"

namespace tvl::artwork
{
/** The hole in the panel for Bank, Tap or Nudge, the keys without a lamp. */
Shape metalKeySocket (Control key);

Relief metalKey (const Order& order);
Relief nudgeRocker (const Order& order);
} // namespace tvl::artwork
