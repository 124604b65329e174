/*
 * Puts the parts that threads share under real contention, or walks them through their order of
 * calls on one thread. The queue is tested with several writers and one reader, the handover by
 * following who owns each published value, and the exclusive switches by two threads that meet
 * after each write. Threads are joined before anything they refer to goes away.
 */
#include "support/ManagerRig.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>

namespace tvl::test
{
TEST (MessageFifoThreads, NothingIsLostOrReorderedBetweenSeveralWritersAndAReader)
{
    struct Numbered
    {
        int writer, number;
    };

    constexpr int numWriters = 3, perWriter = 5000;
    // With 64 places for 15000 messages the queue can fill up, so push() may fail and the writer
    // has to try again.
    MessageFifo<Numbered, 64> fifo;
    std::vector<std::jthread> writers;
    writers.reserve (numWriters);

    for (int writer = 0; writer < numWriters; ++writer)
        writers.emplace_back (
            [&fifo, writer]
            {
                for (int number = 0; number < perWriter; ++number)
                    while (! fifo.push ({ writer, number }))
                        std::this_thread::yield();
            });

    std::array<int, numWriters> expected {};

    for (int received = 0; received < numWriters * perWriter;)
    {
        if (const auto message = fifo.pop())
        {
            // Order is promised per writer, not between writers, so each has its own count; a gap,
            // a repeat or a swap breaks it.
            EXPECT_EQ (message->number, expected[message->writer]++);
            ++received;
        }
        else
        {
            std::this_thread::yield();
        }
    }
}

TEST (Handover, KeepsThePreviousValueUntilItIsReleasedAndDropsOneThatWasNeverTaken)
{
    Handover<std::shared_ptr<int>> handover;
    const auto publish = [&handover] (int number)
    {
        auto value = std::make_shared<int> (number);
        handover.publish (std::make_unique<std::shared_ptr<int>> (value));
        // The local owner ends with this call, which leaves the handover's copy as the sole one:
        // expired() then tells exactly when that is freed.
        return std::weak_ptr (value);
    };

    const auto skipped = publish (1);
    const auto first = publish (2);
    EXPECT_TRUE (skipped.expired());
    EXPECT_TRUE (handover.update());
    handover.releasePrevious();

    publish (3);
    EXPECT_TRUE (handover.update());
    publish (4);
    // Value 2 is still held as the previous one, so 4 has to wait and 3 stays current.
    EXPECT_FALSE (handover.update());
    EXPECT_EQ (*handover.current(), 3);

    handover.releasePrevious();
    EXPECT_FALSE (first.expired()) << "the audio thread frees nothing";

    handover.collect();
    EXPECT_TRUE (first.expired());
    EXPECT_TRUE (handover.update());
    EXPECT_EQ (*handover.current(), 4);
}

TEST (ControlThreads, TwoMembersSwitchedOnAtOnceNeverBothStayOn)
{
    constexpr int rounds = 3000;
    ManagerRig rig;
    int doubled = 0;

    // The barrier runs this on one thread while both are held, so the plain counter needs no lock.
    // The values are 0 or 1, and their bitwise AND is 1 only if both are on.
    const auto checkAndClear = [&]() noexcept
    {
        doubled += rig.value (Param::echo) & rig.value (Param::hpfEcho);
        rig.hostWrites (Param::echo, 0);
        rig.hostWrites (Param::hpfEcho, 0);
    };

    std::barrier round (2, checkAndClear);
    const auto race = [&] (Param id)
    {
        for (int i = 0; i < rounds; ++i)
        {
            rig.hostWrites (id, 1);
            round.arrive_and_wait();
        }
    };

    {
        const std::jthread other (race, Param::echo);
        race (Param::hpfEcho);
    }

    EXPECT_EQ (doubled, 0);
}
} // namespace tvl::test
