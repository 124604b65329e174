#include "CallWatch.h"
#include "host/Groove.h"
#include "support/SampleSet.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

namespace tvl::test
{
namespace
{
using Calls = CallWatch::Calls;

/** JUCE's adapter holds the processor's callback lock around each block. That we see it shows that the watch works. */
constexpr Calls adaptersLock { "pthread_mutex_lock" };

/** A host that does at random all that a host may do on its audio thread. */
class RestlessHost
{
public:
    explicit RestlessHost (const host::Setup& setup) : random (static_cast<unsigned> (setup.rateHz))
    {
        plugin.resume (setup);
    }

    /** Half of the moves go to the K-ZONE, where it takes several controls to make a sound. */
    Calls moveAControl()
    {
        const int index = oneIn (2) ? between (plugin.indexOf ("RollButton"), plugin.indexOf ("KzoneTouch"))
                                    : between (0, plugin.record().numParams - 1);
        const float value = oneIn (2) ? static_cast<float> (between (0, 1)) : between (0, 255) / 255.0f;

        return callsMadeBy (
            [&]
            {
                plugin.set (index, value);
                plugin.get (index);
            });
    }

    Calls playABlock()
    {
        if (oneIn (1000))
            plugin.transport() = { ! oneIn (4), between (400, 3000) / 10.0, between (-100, 1000) / 7.0 };

        // Now and then a block is longer than announced, as some hosts do.
        const int frames = between (0, oneIn (100) ? 4 * plugin.currentSetup().blockFrames : 300);
        const int start = between (0, static_cast<int> (music.numFrames()) - frames - 1);
        std::vector left (&music.channels[0][start], &music.channels[0][start] + frames + 1), right = left;

        return callsMadeBy ([&] { plugin.process (left.data(), right.data(), frames); });
    }

    /** Not the audio thread's work, but it leaves that thread the old samples to get rid of. */
    void replaceSamples()
    {
        samples.loadInto (plugin, "<Roll><RollBtn>" + std::to_string (between (0, 2)) + "</RollBtn></Roll>");
    }

    bool oneIn (int cases) { return between (1, cases) == 1; }

private:
    int between (int low, int high) { return std::uniform_int_distribution (low, high) (random); }

    const host::Audio music = host::synthesiseGroove (1, 120.0, 48000);
    const SampleSet samples { 20000 };
    host::HostedPlugin plugin { TVL_LIBRARY };
    std::mt19937 random;
};

void playRestlessly (RestlessHost& host, int numBlocks, int blocksPerMove)
{
    for (int block = 0; block < numBlocks; ++block)
    {
        if (host.oneIn (1000))
            host.replaceSamples();

        if (host.oneIn (blocksPerMove))
        {
            ASSERT_EQ (host.moveAControl(), Calls {}) << "in a write before block " << block;
        }

        ASSERT_EQ (host.playABlock(), adaptersLock) << "in block " << block;
    }
}

TEST (AudioThread, NeitherBlocksNorParameterWritesAllocateLockOrWait)
{
    for (const auto& setup :
         { host::Setup { 48000, 5000, 2 }, host::Setup { 44100, 5000, 2 }, host::Setup { 8000, 5000, 1 },
           host::Setup { 192000, 5000, 2 }, host::Setup { 384000, 2000, 2 } })
    {
        RestlessHost host (setup);

        // Hosts pass a plug-in from thread to thread. Slow moves let the effects run their course.
        for (const int blocksPerMove : { 1, 4, 16 })
        {
            std::jthread audioThread (
                [&]
                {
                    SCOPED_TRACE (testing::Message() << setup.rateHz << " Hz, a move in " << blocksPerMove);
                    playRestlessly (host, 10000, blocksPerMove);
                });
        }
    }
}
} // namespace
} // namespace tvl::test
