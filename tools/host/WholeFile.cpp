/*
 * Moves whole files between disk and memory in binary mode, so that no line endings are
 * translated.
 */
#include "WholeFile.h"

#include "Failure.h"

#include <fstream>
#include <sstream>

namespace tvl::host
{
std::string readWholeFile (const std::filesystem::path& path)
{
    const std::ifstream file (path, std::ios::binary);

    // On some systems a directory opens without an error.
    if (! file || is_directory (path))
        throw Failure (path, "cannot be read");

    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move (bytes).str();
}

void writeWholeFile (const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file (path, std::ios::binary);
    file << bytes;
    // Flushes the buffer, so that the check below also sees a late write error.
    file.close();

    if (! file)
        throw Failure (path, "cannot be written");
}
} // namespace tvl::host
