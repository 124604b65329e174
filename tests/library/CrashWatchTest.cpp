// A crash under Wine must fail the tests, even where the system would let the program carry on.

#include <gtest/gtest.h>

#include <windows.h>

namespace tvl::test
{
namespace
{
void writeThroughNull()
{
    *static_cast<volatile int*> (nullptr) = 1;
}

void CALLBACK crashOnTime (HWND, UINT, UINT_PTR, DWORD)
{
    writeThroughNull();
}

/** Windows, and Wine with it, swallows an exception in a timer procedure and goes on dispatching. */
void crashInATimerProcedure()
{
    SetTimer (nullptr, 0, 1, crashOnTime);
    MSG message;

    for (int i = 0; i < 100 && GetMessageW (&message, nullptr, 0, 0) > 0; ++i)
        DispatchMessageW (&message);
}

TEST (CrashWatch, ACrashEndsTheProgramWithAFailureEvenWhereTheSystemWouldCarryOn)
{
    EXPECT_EXIT (writeThroughNull(), testing::ExitedWithCode (1), "Crash 0xc0000005");
    EXPECT_EXIT (crashInATimerProcedure(), testing::ExitedWithCode (1), "Crash 0xc0000005");
}
} // namespace
} // namespace tvl::test
