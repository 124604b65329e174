#pragma once

#include <array>
#include <string_view>

namespace tvl::test
{
/** While it lives, notes this thread's calls to whatever may keep a thread waiting: the heap, locks, sleeps and files.

    The test program stands in for those functions of the system, so a loaded library's calls are seen too. A sanitizer
    does the same, and the two cannot be combined.
*/
class CallWatch
{
public:
    CallWatch();
    ~CallWatch();

    CallWatch (const CallWatch&) = delete;
    CallWatch& operator= (const CallWatch&) = delete;

    /** The names of the first few functions called, in order. The rest are empty. */
    using Calls = std::array<std::string_view, 4>;

    Calls calls {};
};

template <typename Action>
CallWatch::Calls callsMadeBy (Action action)
{
    CallWatch watch;
    action();
    return watch.calls;
}
} // namespace tvl::test
