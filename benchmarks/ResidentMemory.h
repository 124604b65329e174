#pragma once

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace tvl::bench
{
/** Gives the allocator's free pages back, so that a measure counts only what is in use, and so that a new instance
    does not inherit pages that the last one has touched.
*/
inline void releaseFreeMemory()
{
    malloc_trim (0);
}

/** What the process holds in memory, once its free pages are given back. */
inline double residentMib()
{
    releaseFreeMemory();
    double allPages = 0.0, residentPages = 0.0;
    std::ifstream ("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double> (getpagesize()) / 0x1p20;
}
} // namespace tvl::bench
