/*
 * Keeps a pad sounding on one thread while another saves or restores the state and the test's own
 * thread loads sets of samples. The two sets differ in pitch, so the tone tells which one is in
 * use. Player publishes the last pitch through an atomic, and the tests wait on it after each
 * change.
 */
#include "Instance.h"

#include <gtest/gtest.h>

#include <thread>

namespace tvl::test
{
namespace
{
/** Plays on a thread of its own, and hits the first pad again and again. */
class Player
{
public:
    explicit Player (Instance& instance) : thread ([&] (const std::stop_token& stop) { run (instance, stop); }) {}

    /** Waits until a sample of this pitch is heard. */
    bool hears (double toneHz) const
    {
        // Allows about 200 more hits from the moment of the call, so a tone that never comes ends
        // in false, not in an endless wait.
        for (const int patience = hits + 200; std::abs (heardHz - toneHz) > 5.0; std::this_thread::yield())
            if (hits > patience)
                return false;

        return true;
    }

private:
    void run (Instance& instance, const std::stop_token& stop)
    {
        for (; ! stop.stop_requested(); ++hits)
        {
            // Repeated before every hit, since a successful load switches bank2 off.
            instance.automate (Param::bank2, 1);
            const auto sound = instance.playPad (Param::kick);
            const auto settled = from (sound, seconds (0.05));
            heardHz = peak (settled) > 0.4f ? pitchHz (settled) : 0.0;
        }
    }

    std::atomic<double> heardHz = 0.0;
    std::atomic<int> hits = 0;
    // Declared last: the thread starts only once both atomics exist, and it is stopped and joined
    // before they are destroyed.
    std::jthread thread;
};
} // namespace

TEST (CustomizeThreads, ABankIsReloadedWhileAPadPlaysAndTheHostSaves)
{
    const ScratchFolder folder;
    const auto sets = std::to_array<std::pair<juce::File, double>> (
        { { writeSet (folder, "low", 200.0), 200.0 }, { writeSet (folder, "high", 300.0), 300.0 } });
    Instance instance;
    const Player player (instance);

    for (int round = 0; round < 8; ++round)
    {
        const auto& [file, toneHz] = sets[round % 2];
        // Joins at the end of each round, so saves from two rounds never overlap.
        const std::jthread host ([&] { instance.save(); });

        ASSERT_EQ (instance.manager.loadCustomizeFile (file), FileResult::done);
        instance.manager.deliverPending();
        ASSERT_TRUE (player.hears (toneHz));
    }
}

TEST (CustomizeThreads, TheHostRestoresWhileThePanelLoadsAndAudioRuns)
{
    const ScratchFolder folder;
    const auto low = writeSet (folder, "low", 200.0), high = writeSet (folder, "high", 300.0);
    Instance instance;
    instance.manager.loadCustomizeFile (low);
    const auto project = instance.save();
    const Player player (instance);

    for (int round = 0; round < 6; ++round)
    {
        std::jthread host ([&] { instance.restore (project); });

        instance.manager.loadCustomizeFile (high);
        instance.manager.toggleButton (Param::quantize);
        instance.manager.getSampleName (1, 0);
        host.join();

        // Whichever came last, the one that a project would store is the one that is heard.
        ASSERT_TRUE (player.hears (instance.save().find ("low.QTD") != Bytes::npos ? 200.0 : 300.0));
    }
}
} // namespace tvl::test
