#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <type_traits>

namespace tvl
{
/** A queue of fixed size that any number of threads fill without waiting or allocating, and one thread drains.

    Each cell carries the number of the push that may use it next, so a writer claims a cell in one atomic step.
*/
template <typename Message, std::size_t capacity>
class MessageFifo
{
public:
    static_assert (std::is_trivially_copyable_v<Message>, "copying a message must not allocate");

    MessageFifo()
    {
        for (std::size_t i = 0; i < capacity; ++i)
            cells[i].turn = i;
    }

    /** False if the queue is full; the message is then lost. */
    bool push (const Message& message)
    {
        for (auto position = pushed.load();;)
        {
            auto& cell = cells[position % capacity];

            if (cell.turn.load (std::memory_order_acquire) < position)
                return false;

            if (pushed.compare_exchange_weak (position, position + 1))
            {
                cell.message = message;
                cell.turn.store (position + 1, std::memory_order_release);
                return true;
            }
        }
    }

    std::optional<Message> pop()
    {
        auto& cell = cells[popped % capacity];

        if (cell.turn.load (std::memory_order_acquire) != popped + 1)
            return std::nullopt;

        const auto message = cell.message;
        cell.turn.store (popped + capacity, std::memory_order_release);
        ++popped;
        return message;
    }

private:
    struct Cell
    {
        std::atomic<std::size_t> turn;
        Message message {};
    };

    std::array<Cell, capacity> cells;
    std::atomic<std::size_t> pushed = 0;
    std::size_t popped = 0;
};
} // namespace tvl
