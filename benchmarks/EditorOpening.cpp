// How long a player waits for the panel: from the host's request until the first picture is in a window.
// The budget is 150 ms.

#include "panel/Tvl7742pluginAudioProcessorEditor.h"
#include "support/TestWindow.h"

#include <benchmark/benchmark.h>

namespace tvl
{
namespace
{
double secondsToOpen (BodyColour skin)
{
    Tvl7742pluginAudioProcessor processor (makeEditor);
    processor.parameterManager.bodyColourSetting = skin;

    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    const test::TestWindow window (*editor);
    editor->getPeer()->performAnyPendingRepaintsNow();

    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** JUCE starts afresh, so no picture is decoded, no font is known and the X server is not yet connected. */
void coldOpening (benchmark::State& state, BodyColour skin)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const juce::ScopedJuceInitialiser_GUI juce;
        state.SetIterationTime (secondsToOpen (skin));
    }
}

/** Another editor was open a moment ago. */
void warmOpening (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    secondsToOpen (BodyColour::black);

    for ([[maybe_unused]] auto _ : state)
        state.SetIterationTime (secondsToOpen (BodyColour::black));
}

BENCHMARK_CAPTURE (coldOpening, black, BodyColour::black)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (coldOpening, white, BodyColour::white)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (coldOpening, platinum, BodyColour::platinum)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (warmOpening)->UseManualTime()->Unit (benchmark::kMillisecond);
} // namespace
} // namespace tvl
