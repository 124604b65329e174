// The system swallows a crash while a DLL unloads, and Wine one inside a window procedure too. This handler hears of
// it first, and fails the tests.

#include <cstdio>

#include <windows.h>

namespace tvl::test
{
namespace
{
LONG CALLBACK endOnCrash (EXCEPTION_POINTERS* exception)
{
    const auto& record = *exception->ExceptionRecord;

    // C++ exceptions and debug messages come this way as well, with a lower severity.
    if ((record.ExceptionCode & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR)
    {
        std::fprintf (stderr, "Crash 0x%lx at %p\n", record.ExceptionCode, record.ExceptionAddress);
        std::fflush (nullptr);
        TerminateProcess (GetCurrentProcess(), 1);
    }

    return EXCEPTION_CONTINUE_SEARCH;
}

[[maybe_unused]] const auto* const crashWatch = AddVectoredExceptionHandler (1, endOnCrash);
} // namespace
} // namespace tvl::test
