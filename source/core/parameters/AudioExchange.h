#pragma once

#include "ParameterMailbox.h"
#include "parameters/Param.h"
#include "timing/StepBits.h"

#include <array>
#include <atomic>

namespace tvl
{
/** A track button's bit in the sequencer's steps and masks. */
constexpr StepWord trackBitOf (Param track)
{
    return StepBits::track (trackButtons.offsetOf (track));
}

/** The K-ZONE tracks that the next block must release. */
enum class ForcedTrigger
{
    none = 0,
    allTracks = 1,   ///< The release lever returned.
    mutedTracks = 2, ///< OverDub was switched off.
    kickOnly = 3     ///< A looping sample was stopped.
};

/** The panel as one block sees it. It is the audio thread's own copy: what it lists has happened once. */
struct BlockControls
{
    int operator[] (Param id) const { return values[static_cast<std::size_t> (indexOf (id))]; }
    bool isOn (Param id) const { return (*this)[id] != 0; }

    /** The first button of a row that is on, counted from 1, or 0. */
    int selectedIn (ParamRange row) const
    {
        for (auto id : row)
            if (isOn (id))
                return row.offsetOf (id) + 1;

        return 0;
    }

    std::array<int, numParams> values {};
    ParamSet blockOnFlags, blockOffFlags;

    /** The track buttons whose sequencerFlag is set. */
    ParamSet selectedTracks;

    ForcedTrigger forcedTriggerMode = ForcedTrigger::none;
    bool rollReleaseRequest = false;
    bool customizationApplied = false;

    /** A tap asks for the grid to start here; the second tap also for the nudges to be made permanent. */
    bool resetPhaseOrigin = false;
    bool tapRealign = false;

    /** Milliseconds nudged since the last block, with their sign. */
    int nudgeSteps = 0;

    /** The step bits to erase from the recorded pattern. */
    std::uint16_t padsToClear = 0;

    /** For each pad: its synced sample is to start looping. */
    std::array<bool, numPads> laneStartRequests {};
};

/** The beat clock's nudges as of the end of a block: both numbers come from the same one. */
struct alignas (8) NudgeTally
{
    /** All the steps that the clock has taken, with their signs. */
    int stepsTaken = 0;

    /** Where they have brought its count, which goes back to 0 at a whole beat. */
    int count = 0;
};

/** The lasting state that the audio thread and the controls both look at. Any thread may read any of it. */
struct AudioExchange
{
    /** Written by the audio thread. */
    std::atomic<bool> hostIsPlaying = false;
    std::atomic<NudgeTally> nudgeTally {};

    /** How far one nudge counts, in beats; 0 until the clock has moved. */
    std::atomic<double> millisecondBeats = 0.0;
    std::atomic<std::uint16_t> currentPlayed = 0;
    std::atomic<std::uint16_t> currentRead = 0;

    /** The host has switched processing off, so the words above are out of date. */
    std::atomic<bool> suspended = false;

    /** The pattern recorder's masks. Both sides toggle bits in them, each toggle in one atomic step. */
    std::atomic<std::uint16_t> trackEnables = 0xffff;
    std::atomic<std::uint16_t> outputMask = 0xffff;

    /** For each pad: its synced sample is looping. Written by both sides. */
    std::array<std::atomic<bool>, numPads> bankEditFlags {};
};

static_assert (std::atomic<NudgeTally>::is_always_lock_free && std::atomic<double>::is_always_lock_free);
} // namespace tvl
