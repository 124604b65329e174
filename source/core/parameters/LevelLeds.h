#pragma once

namespace tvl
{
/** How many of a meter's eleven LEDs a linear peak level lights. */
int levelToLedCount (float level);
} // namespace tvl
