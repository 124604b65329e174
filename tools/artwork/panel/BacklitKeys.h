#pragma once

#include "Theme.h"

namespace tvl::artwork
{
/** The hole in the panel that a key stands in. The key's picture fills it in every state. */
Shape backlitKeySocket (Control key);

Relief backlitKey (const Order& order);
} // namespace tvl::artwork
