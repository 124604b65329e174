#pragma once

namespace tvl
{
/** How reading a customization file or a sample ended. */
enum class FileResult
{
    done = 1000,
    cancelled = 1002,
    corrupt = 1003,
    notFound = 1004
};
} // namespace tvl
