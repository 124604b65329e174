// What the finished library costs its host. An iteration is one block of 128 samples, so the CPU column is the time
// for one block, and each line ends with its figure and any limit.

#include "Deck.h"
#include "ResidentMemory.h"
#include "host/Failure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <limits>
#include <list>
#include <optional>
#include <sys/resource.h>

namespace tvl::bench
{
namespace
{
using Limit = std::optional<double>;

constexpr double idleLimit = 0.25, allAtOnceLimit = 0.7, tailLimit = 1.2, memoryLimitMib = 110.0;
constexpr int numPassages = 10;

std::string nameOf (const Effects& effects)
{
    std::string name;

    for (const auto& effect : effects)
        name.append (name.empty() ? "" : "+").append (effect.name);

    return name;
}

std::string figure (double value, std::string_view unit, Limit limit = {})
{
    std::ostringstream text;
    text << std::setprecision (3) << value << ' ' << unit;

    if (limit)
        text << " (at most " << *limit << (value <= *limit ? ")" : ": OVER THE LIMIT)");

    return text.str();
}

/** The processor time of a deck and of the one it is compared with. */
struct Race
{
    /** The two take turns beat by beat, so that whatever else the machine does slows both alike. */
    void run (benchmark::State& state, Deck& deck, Deck& reference, int beats)
    {
        for (int beat = 0; beat < beats; ++beat)
        {
            state.ResumeTiming();
            seconds += deck.playBeats (1);
            state.PauseTiming();
            referenceSeconds += reference.playBeats (1);
        }
    }

    double ratio() const { return seconds / referenceSeconds; }

    double seconds = 0.0, referenceSeconds = 0.0;
};

/** Runs the whole of a benchmark as one batch of so many blocks, with the clock stopped until a Race starts it. */
template <typename Body>
void asOneBatch (benchmark::State& state, int numBlocks, Body body)
{
    while (state.KeepRunningBatch (numBlocks))
    {
        state.PauseTiming();
        body();
        state.ResumeTiming();
    }
}

void costOf (benchmark::State& state, const Effects& effects, int rateHz, Limit limit)
{
    checkThatAllSound (effects, rateHz);
    Deck yardstick (yardstickLibrary, {}, rateHz);
    yardstick.playBeats (leadInBeats);
    Race race;

    asOneBatch (state, numPassages * timedBeats * yardstick.blocksPerBeat(),
                [&]
                {
                    for (int passage = 0; passage < numPassages; ++passage)
                    {
                        Deck deck (ourLibrary(), effects, rateHz);
                        deck.playBeats (leadInBeats);
                        race.run (state, deck, yardstick, timedBeats);
                    }
                });

    state.SetLabel (figure (race.ratio(), "of the yardstick", limit));
}

/** A minute of silence after the music, against the same effect with the music going on. */
void tailOf (benchmark::State& state, const Effects& effects)
{
    constexpr int musicBeats = leadInBeats + 2, minuteBeats = static_cast<int> (tempoBpm);
    Deck tail (ourLibrary(), effects, usualRateHz, musicBeats + minuteBeats);
    Deck music (ourLibrary(), effects, usualRateHz, musicBeats + minuteBeats);
    tail.playBeats (musicBeats);
    music.playBeats (musicBeats);
    tail.stopMusic();
    Race race;

    asOneBatch (state, minuteBeats * tail.blocksPerBeat(), [&] { race.run (state, tail, music, minuteBeats); });
    state.SetLabel (figure (race.ratio(), "of the cost on music", tailLimit));
}

long pageFaults()
{
    rusage usage {};
    getrusage (RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

/** Times each block of a passage, from a new instance's very first, and gives the page faults met on the way. */
long timeEachBlock (Deck& deck, std::vector<double>& bestSeconds)
{
    bestSeconds.resize ((leadInBeats + timedBeats) * deck.blocksPerBeat(), 1.0);
    const auto faultsBefore = pageFaults();

    for (auto& best : bestSeconds)
    {
        const auto start = std::chrono::steady_clock::now();
        deck.playBlock();
        best = std::min (best, std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count());
    }

    return pageFaults() - faultsBefore;
}

/** Each block, and the count of faults, is taken at its best over all passages. That leaves out what the system does
    to the thread now and then, and keeps what the plug-in does every time. */
void slowestBlockOf (benchmark::State& state, const Effects& effects)
{
    std::vector<double> bestSeconds;
    long faults = std::numeric_limits<long>::max();

    for ([[maybe_unused]] auto _ : state)
    {
        for (int passage = 0; passage < numPassages; ++passage)
        {
            releaseFreeMemory();
            Deck deck (ourLibrary(), effects);
            faults = std::min (faults, timeEachBlock (deck, bestSeconds));
        }

        state.SetIterationTime (std::ranges::max (bestSeconds));
    }

    const auto slowest = std::ranges::max_element (bestSeconds);
    state.SetLabel (figure (100.0 * *slowest * usualRateHz / hostBlockFrames, "% of its time") + ", block "
                    + std::to_string (slowest - bestSeconds.begin()) + "; " + std::to_string (faults) + " page faults");
}

/** The first instance also pays for the library and for what all instances share. */
void memoryOf (benchmark::State& state, const Effects& effects)
{
    std::list<Deck> decks;

    const auto addInstance = [&]
    {
        const double before = residentMib();
        decks.emplace_back (ourLibrary(), effects).playBeats (leadInBeats + timedBeats);
        return residentMib() - before;
    };

    // The benchmark's own music is not to be counted.
    addInstance();
    decks.clear();

    for ([[maybe_unused]] auto _ : state)
    {
        const double firstMib = addInstance();
        state.SetLabel (figure (firstMib, "MiB", memoryLimitMib) + ", " + figure (addInstance(), "MiB for the next"));
    }
}

/** The members of a family take turns beat by beat, as in a Race, so that a burst of load elsewhere on the machine
    slows them all alike and cannot make a cheap one look dear. */
Effect dearestOf (const Effects& family)
{
    constexpr int numRounds = 3;
    std::vector<double> seconds (family.size(), 0.0);

    for (int round = 0; round < numRounds; ++round)
    {
        std::list<Deck> decks;

        for (const auto& effect : family)
            decks.emplace_back (ourLibrary(), Effects { effect }).playBeats (leadInBeats);

        for (int beat = 0; beat < timedBeats; ++beat)
        {
            auto total = seconds.begin();

            for (auto& deck : decks)
                *total++ += deck.playBeats (1);
        }
    }

    return family[static_cast<std::size_t> (std::ranges::max_element (seconds) - seconds.begin())];
}

Effects dearestAllAtOnce()
{
    auto effects = pitchedRoll();

    for (const auto& family : { isolateEffects(), sceneEffects(), releaseEffects() })
        effects.push_back (dearestOf (family));

    return effects;
}

std::vector<Effects> singleCases()
{
    std::vector<Effects> cases;

    for (const auto& family : { isolateEffects(), sceneEffects(), releaseEffects() })
        for (const auto& effect : family)
            cases.push_back ({ effect });

    std::ranges::copy (kzoneCases(), std::back_inserter (cases));
    return cases;
}

template <typename Function, typename... Arguments>
auto* add (const std::string& name, Function function, Arguments... arguments)
{
    return benchmark::RegisterBenchmark (name.c_str(), function, arguments...)
        ->Iterations (1)
        ->Unit (benchmark::kMicrosecond);
}

void addAll (const Effects& allAtOnce)
{
    for (const int rateHz : { usualRateHz, 44100, 96000 })
    {
        const auto limit = [=] (double value) { return rateHz == usualRateHz ? Limit (value) : Limit(); };
        add ("idle/" + std::to_string (rateHz), costOf, Effects(), rateHz, limit (idleLimit));
        add ("allAtOnce/" + std::to_string (rateHz), costOf, allAtOnce, rateHz, limit (allAtOnceLimit));
    }

    add ("memory/noSamples", memoryOf, allAtOnce);
    add ("memory/fullBanks", memoryOf, kzoneCases().back());

    for (const auto& effects : singleCases())
        add ("cost/" + nameOf (effects), costOf, effects, usualRateHz, Limit());

    for (const auto& effects : singleCases())
        add ("tail/" + nameOf (effects), tailOf, effects);

    add ("tail/allAtOnce", tailOf, allAtOnce);

    for (const auto& effects : singleCases())
        add ("slowest/" + nameOf (effects), slowestBlockOf, effects)->UseManualTime();

    add ("slowest/allAtOnce", slowestBlockOf, allAtOnce)->UseManualTime();
}
} // namespace
} // namespace tvl::bench

int main (int argc, char** argv)
try
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    const auto allAtOnce = tvl::bench::dearestAllAtOnce();
    benchmark::AddCustomContext ("All at once", tvl::bench::nameOf (allAtOnce));
    tvl::bench::addAll (allAtOnce);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
catch (const tvl::host::Failure& failure)
{
    std::cerr << failure.what() << '\n';
    return 1;
}
