#pragma once

#include "Theme.h"

namespace tvl::artwork
{
/** The editor's background: the toolbar, and below it the unit with everything that never moves or lights up. */
Relief background (const Theme& theme, bool linkIsLive);
} // namespace tvl::artwork
