#pragma once

#include <mutex>

namespace tvl
{
/** Keeps the message thread's callbacks out of an object that a host is deleting on some other thread.

    Stopping a JUCE timer does not wait for a tick that has begun; closing the gate does. Never for the audio thread.
*/
class CallbackGate
{
public:
    /** Runs the callback unless the gate is closed. Callbacks may nest. */
    template <typename Callback>
    void pass (Callback&& callback)
    {
        const std::lock_guard guard (lock);

        if (! closed)
            callback();
    }

    void close()
    {
        const std::lock_guard guard (lock);
        closed = true;
    }

private:
    std::recursive_mutex lock;
    bool closed = false;
};
} // namespace tvl
