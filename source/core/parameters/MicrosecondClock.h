#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace tvl
{
/** Tells the time on any thread, without waiting. Tests bring their own. */
using MicrosecondClock = std::function<std::int64_t()>;

inline std::int64_t getTimeMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds> (steady_clock::now().time_since_epoch()).count();
}
} // namespace tvl
