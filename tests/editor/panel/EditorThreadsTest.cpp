#include "EditorRig.h"

#include <random>
#include <thread>

namespace tvl::test
{
namespace
{
/** An instance whose audio thread plays, and automates every control, for as long as it lives. */
struct BusyInstance : ProcessorRig
{
    explicit BusyInstance (unsigned seed) : ProcessorRig (engineRateHz, 2, makeEditor), random (seed) {}

    void playAndAutomate (const std::stop_token& stop)
    {
        constexpr int blockLength = 256;
        const Signal input (blockLength, Frame { 0.25f, -0.25f });
        const std::chrono::microseconds blockDuration (std::llround (blockLength * 1.0e6 / engineRateHz));
        auto due = std::chrono::steady_clock::now();

        while (! stop.stop_requested())
        {
            const auto id = hostParams[static_cast<int> (random() % numHostParams)];
            automate (id, static_cast<int> (random() % static_cast<unsigned> (infoOf (id).maximum + 1)));
            play (input);
            ++numBlocks;

            // A real host plays at the pace of its sound card, and even when it falls behind it leaves the panel
            // time to keep up. Flat out, two audio threads starve a panel that paints slowly, as under a sanitizer.
            due = std::max (due + blockDuration, std::chrono::steady_clock::now() + std::chrono::milliseconds (1));
            std::this_thread::sleep_until (due);
        }
    }

    std::mt19937 random;
    std::atomic<int> numBlocks = 0;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::jthread audioThread { [this] (const std::stop_token& stop) { playAndAutomate (stop); } };
};
} // namespace

TEST (EditorThreads, TwoInstancesOpenAndCloseTheirEditorsWhileAudioRuns)
{
    std::array instances { BusyInstance (1), BusyInstance (2) };
    std::array<std::optional<TestWindow>, 2> windows;

    for (std::size_t round = 0; round < 12; ++round)
    {
        auto& instance = instances[round % 2];
        auto& window = windows[round % 2];

        // A host may build an editor only to ask for its size, so this one goes with all its events still waiting.
        window.reset();
        instance.editor.reset();
        delete instance.processor->createEditor();

        instance.editor.reset (instance.processor->createEditor());
        window.emplace (*instance.editor);
        ASSERT_TRUE (runUntil ([&instance, end = instance.numBlocks + 40] { return instance.numBlocks >= end; }));
    }

    for (auto& instance : instances)
    {
        instance.audioThread = {};
        instance.manager.deliverPending();
        deliverMessages();

        const auto& controls = dynamic_cast<Tvl7742pluginAudioProcessorEditor&> (*instance.editor).controls;

        for (auto knob : knobs)
            EXPECT_EQ (controls.knob (knob.id).getValue(), instance.manager.controls().value (knob.id));
    }
}
} // namespace tvl::test
