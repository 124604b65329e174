#include "CallWatch.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <dlfcn.h>

namespace tvl::test
{
namespace
{
/** Every watched function takes at most seven integers or pointers, and ignores any that it does not need. */
using Word = std::uintptr_t;
using Function = Word (Word, Word, Word, Word, Word, Word, Word);

thread_local CallWatch* activeWatch = nullptr;

void noteCall (std::string_view name, Word firstArgument)
{
    // Freeing nothing does not reach the heap. JUCE does it for every buffer that only refers to the host's.
    if (activeWatch == nullptr || (name == "free" && firstArgument == 0))
        return;

    if (auto* const unused = std::ranges::find (activeWatch->calls, ""); unused != activeWatch->calls.end())
        *unused = name;
}

Function* systemFunction (const char* name, std::atomic<Function*>& found)
{
    if (found == nullptr)
        found = reinterpret_cast<Function*> (dlsym (RTLD_NEXT, name));

    return found;
}
} // namespace

CallWatch::CallWatch()
{
    activeWatch = this;
}

CallWatch::~CallWatch()
{
    activeWatch = nullptr;
}

#define TVL_WATCH(name)                                                                                                \
    [[gnu::visibility ("default")]] Function watched_##name asm(#name);                                                \
    Word watched_##name (Word a, Word b, Word c, Word d, Word e, Word f, Word g)                                       \
    {                                                                                                                  \
        static constinit std::atomic<Function*> found = nullptr;                                                       \
        noteCall (#name, a);                                                                                           \
        return systemFunction (#name, found) (a, b, c, d, e, f, g);                                                    \
    }

TVL_WATCH (malloc)
TVL_WATCH (calloc)
TVL_WATCH (realloc)
TVL_WATCH (aligned_alloc)
TVL_WATCH (posix_memalign)
TVL_WATCH (free)
TVL_WATCH (mmap)
TVL_WATCH (munmap)

TVL_WATCH (pthread_mutex_lock)
TVL_WATCH (pthread_mutex_trylock)
TVL_WATCH (pthread_mutex_timedlock)
TVL_WATCH (pthread_mutex_clocklock)
TVL_WATCH (pthread_rwlock_rdlock)
TVL_WATCH (pthread_rwlock_wrlock)
TVL_WATCH (pthread_spin_lock)
TVL_WATCH (pthread_cond_wait)
TVL_WATCH (pthread_cond_timedwait)
TVL_WATCH (pthread_cond_clockwait)
TVL_WATCH (pthread_cond_signal)
TVL_WATCH (pthread_cond_broadcast)
TVL_WATCH (pthread_once)
TVL_WATCH (sem_wait)

// The first use of a function's static variable, and the way in which std::atomic and std::semaphore wait.
TVL_WATCH (__cxa_guard_acquire)
TVL_WATCH (syscall)

TVL_WATCH (sched_yield)
TVL_WATCH (nanosleep)
TVL_WATCH (read)
TVL_WATCH (write)
} // namespace tvl::test
