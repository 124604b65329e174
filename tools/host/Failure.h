#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tvl::host
{
/** What everything in the host throws. The text is one line, fit to show to the user. */
class Failure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;

    Failure (const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error (file.string() + ": " + problem)
    {
    }
};
} // namespace tvl::host
