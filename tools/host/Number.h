#pragma once

#include "Failure.h"

#include <charconv>
#include <sstream>

namespace tvl::host
{
/** The whole text as a number within the limits. `what` names it in the Failure otherwise. */
template <typename Number>
Number parseNumber (const std::string& text, Number lowest, Number highest, const std::string& what)
{
    Number number {};
    const auto* const end = text.data() + text.size();
    const auto result = std::from_chars (text.data(), end, number);

    if (result.ec == std::errc {} && result.ptr == end && lowest <= number && number <= highest)
        return number;

    std::ostringstream problem;
    problem << what << " must be a number from " << lowest << " to " << highest << ", not \"" << text << '"';
    throw Failure (problem.str());
}
} // namespace tvl::host
