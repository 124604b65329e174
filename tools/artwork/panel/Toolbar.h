#pragma once

#include "Theme.h"

namespace tvl::artwork
{
/** The strip above the unit. While the link is live, it lights the way down to the unit. */
void addToolbar (Relief& panel, bool linkIsLive);

Relief toolbarButton (const Order& order);
Relief connectLamp (const Order& order);
} // namespace tvl::artwork
