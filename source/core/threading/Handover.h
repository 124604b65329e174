#pragma once

#include <atomic>
#include <memory>

namespace tvl
{
/** Hands immutable values to the audio thread whole, and takes them back so that it never has to free one.

    After an update the value before it stays alive, for sounds that still fade out, until the audio thread releases it.
*/
template <typename Value>
class Handover
{
public:
    Handover() = default;

    ~Handover()
    {
        for (const auto* value : { offered.load(), held, previous, released.load() })
            delete value;
    }

    Handover (const Handover&) = delete;
    Handover& operator= (const Handover&) = delete;

    /** Any thread but the audio thread. A value that was never taken is dropped. */
    void publish (std::unique_ptr<const Value> value)
    {
        collect();
        delete offered.exchange (value.release());
    }

    /** Any thread but the audio thread: frees what that has let go. */
    void collect() { delete released.exchange (nullptr); }

    /** Audio thread: moves on to the newest value, once the one before the current has been released. */
    bool update()
    {
        if (previous != nullptr || offered.load() == nullptr)
            return false;

        previous = held;
        held = offered.exchange (nullptr);
        return true;
    }

    /** Audio thread. */
    const Value& current() const { return *held; }

    /** Audio thread: nothing refers to an older value than the current one. Call it in every block while that holds. */
    void releasePrevious()
    {
        if (const Value* empty = nullptr; previous != nullptr && released.compare_exchange_strong (empty, previous))
            previous = nullptr;
    }

private:
    std::atomic<const Value*> offered = nullptr;
    const Value* held = new Value();
    const Value* previous = nullptr;
    std::atomic<const Value*> released = nullptr;
};
} // namespace tvl
