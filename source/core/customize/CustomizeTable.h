#pragma once

#include "customize/CustomizeOptions.h"

namespace tvl
{
/** The value of every effect option. It starts with the factory values; an entry that carries no option holds 0. */
class CustomizeTable
{
public:
    constexpr CustomizeTable()
    {
        for (const auto& row : customizeRows)
            for (const auto& option : row.options)
                (*this)[row.entryOf (option)] = option.factoryValue;
    }

    constexpr int operator[] (CustomizeEntry entry) const { return values[static_cast<std::size_t> (entry)]; }
    constexpr int& operator[] (CustomizeEntry entry) { return values[static_cast<std::size_t> (entry)]; }

    /** An option of an Isolate, Scene or Release effect; 0 for the effect `none`. */
    template <typename Effect, typename Option>
    constexpr int get (Effect effect, Option option) const
    {
        return effect == Effect::none ? 0 : (*this)[entryOf (effect, option)];
    }

    constexpr bool operator== (const CustomizeTable&) const = default;

private:
    std::array<int, static_cast<std::size_t> (CustomizeEntry::count)> values {};
};

inline constexpr CustomizeTable factoryCustomizeTable;
} // namespace tvl
