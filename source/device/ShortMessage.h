#pragma once

#include <cstdint>

namespace tvl
{
/** A control change or a note. */
struct ShortMessage
{
    bool operator== (const ShortMessage&) const = default;

    std::uint8_t status;
    std::uint8_t number;
    std::uint8_t value;
};
} // namespace tvl
