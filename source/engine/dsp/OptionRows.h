#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace tvl
{
/** The row that an option selects. No option word can reach outside the table: beyond either end it takes the row at
    that end.
*/
template <typename Row, std::size_t count>
constexpr const Row& pick (const std::array<Row, count>& rows, int option)
{
    return rows[static_cast<std::size_t> (std::clamp (option, 0, static_cast<int> (count) - 1))];
}
} // namespace tvl
