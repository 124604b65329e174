/*
 * Plays a loop through a hosted plug-in block by block while scripted parameter writes stand in
 * for a player's hands. The constructor expands each effect's moves into timed changes and sorts
 * them by beat; playBlock then walks that list once, forwards, against the transport's position.
 * Timing and recording are both loops over playBlock, so each call carries on where the last one
 * ended. checkThatAllSound compares pairs of such decks that run in step.
 */
#include "Deck.h"

#include "host/Failure.h"
#include "host/Groove.h"
#include "support/SampleSet.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>

namespace tvl::bench
{
namespace
{
// Each rate's groove is synthesised once. Decks keep a reference to the result, which stays valid
// because a std::map never moves its elements when others are added.
const host::Audio& grooveAt (int rateHz)
{
    static std::map<int, host::Audio> grooves;

    if (! grooves.contains (rateHz))
        grooves.emplace (rateHz, host::synthesiseGroove (4, tempoBpm, rateHz));

    return grooves.at (rateHz);
}

void addMove (host::Script& script, const Move& move, int index, int lengthBeats)
{
    constexpr double rockStepBeats = 1.0 / 32.0, rockDepth = 0.1, strikeStepBeats = 0.25;

    switch (move.kind)
    {
        case Move::Kind::set: script.push_back ({ move.beat, index, move.value }); return;

        // The remainder lies between -1 and 1, so the knob is at the value on even beats and 0.1
        // below it on odd ones: 0.9 falls to 0.8 at beat 1 and is back at beat 2.
        case Move::Kind::rock:
            for (double beat = move.beat; beat < lengthBeats; beat += rockStepBeats)
                script.push_back (
                    { beat, index,
                      move.value - static_cast<float> (rockDepth * std::abs (std::remainder (beat, 2.0))) });
            return;

        // Even steps release and odd steps press, so from beat 0 the presses fall on 0.25, 0.75,
        // 1.25 and so on, each held for a quarter beat.
        case Move::Kind::strike:
            for (int step = 0; step * strikeStepBeats < lengthBeats; ++step)
                script.push_back ({ move.beat + step * strikeStepBeats, index, step % 2 == 1 ? move.value : 0.0f });
            return;
    }
}

// A single sample that differs by 0.001 or more makes the two differ, as does a difference in
// length.
bool soundAlike (const std::vector<float>& one, const std::vector<float>& other)
{
    constexpr float minus60Db = 0.001f;
    return std::ranges::equal (one, other, [] (float a, float b) { return std::abs (a - b) < minus60Db; });
}
} // namespace

std::filesystem::path ourLibrary()
{
    const auto* const other = std::getenv ("TVL_LIBRARY");
    return other != nullptr ? other : TVL_LIBRARY;
}

double threadSeconds()
{
    timespec time {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double> (time.tv_sec) + 1.0e-9 * static_cast<double> (time.tv_nsec);
}

Deck::Deck (const std::filesystem::path& library, const Effects& effects, int rateHz, int lengthBeats)
    : music (grooveAt (rateHz)), plugin (library)
{
    if (std::ranges::any_of (effects, &Effect::needsSamples))
    {
        static const test::SampleSet fullBanks (test::SampleSet::fullSlotFrames);
        fullBanks.loadInto (plugin);
    }

    for (const auto& effect : effects)
        for (const auto& move : effect.moves)
            addMove (script, move, plugin.indexOf (move.parameter), lengthBeats);

    // The moves were added effect by effect, but playBlock needs them in order of time. The sort
    // must be stable, so that writes on the same beat keep the order in which the effect lists
    // them.
    std::ranges::stable_sort (script, {}, &host::TimedChange::beat);
    plugin.transport().tempoBpm = tempoBpm;
    plugin.resume ({ .rateHz = rateHz, .blockFrames = hostBlockFrames });
}

void Deck::playBlock()
{
    for (; nextChange < script.size() && script[nextChange].beat <= plugin.transport().positionBeats; ++nextChange)
        plugin.set (script[nextChange].index, script[nextChange].value);

    // The loop restarts as soon as a whole block no longer fits, so the copy below never reads
    // past the end.
    if (musicPosition + hostBlockFrames > music.numFrames())
        musicPosition = 0;

    for (std::size_t side = 0; side < block.size(); ++side)
    {
        if (isMusicOn)
            std::copy_n (&music.channels[side][musicPosition], hostBlockFrames, block[side].begin());
        else
            block[side].fill (0.0f);
    }

    musicPosition += hostBlockFrames;
    plugin.process (block.front().data(), block.back().data(), hostBlockFrames);
}

// Counts whole blocks, and blocksPerBeat rounds down: 187.5 becomes 187 at 48 kHz.
double Deck::playBeats (int beats)
{
    const double start = threadSeconds();

    for (int blocks = beats * blocksPerBeat(); blocks > 0; --blocks)
        playBlock();

    return threadSeconds() - start;
}

std::vector<float> Deck::recordBeat()
{
    std::vector<float> recording;

    for (int blocks = blocksPerBeat(); blocks > 0; --blocks)
    {
        playBlock();
        recording.insert (recording.end(), block.front().begin(), block.front().end());
    }

    return recording;
}

void checkThatAllSound (const Effects& effects, int rateHz)
{
    for (int leftOut = 0; leftOut < std::ssize (effects); ++leftOut)
    {
        auto others = effects;
        others.erase (others.begin() + leftOut);

        // Both decks start afresh and play equally many blocks, so their recordings cover the same
        // stretch of the groove. A lone effect is compared with a deck that has no moves.
        Deck with (ourLibrary(), effects, rateHz), without (ourLibrary(), others, rateHz);
        with.playBeats (leadInBeats);
        without.playBeats (leadInBeats);

        for (int beat = 0; beat < timedBeats; ++beat)
            if (soundAlike (with.recordBeat(), without.recordBeat()))
                throw host::Failure (std::string (effects[leftOut].name) + " is not heard in timed beat "
                                     + std::to_string (beat + 1));
    }
}
} // namespace tvl::bench
