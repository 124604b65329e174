#include "support/MessageLoop.h"

#include <thread>

namespace juce
{
// One turn of the loop. With modal loops off, JUCE's headers offer no way to take it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace tvl::test
{
void deliverMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

void deliverMessages (std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;

    while (std::chrono::steady_clock::now() < deadline && juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

bool runUntil (const std::function<bool()>& condition, std::chrono::seconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }

    return true;
}
} // namespace tvl::test
