#pragma once

#include <cstdint>

namespace tvl
{
/** The finishes of the unit, numbered as it reports them and as projects store them. */
enum class BodyColour : std::int32_t
{
    automatic = 0, ///< As a setting: whatever the unit is.
    black = 1,
    white = 2,
    platinum = 3
};
} // namespace tvl
