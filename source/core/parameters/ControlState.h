#pragma once

#include "customize/Customization.h"
#include "parameters/AudioExchange.h"
#include "parameters/Errand.h"
#include "parameters/MicrosecondClock.h"
#include "parameters/ParameterElement.h"
#include "parameters/ParameterTable.h"
#include "parameters/TapTempo.h"
#include "threading/MessageFifo.h"

namespace tvl
{
/** Which families survive a release. */
struct alignas (4) ReleaseTargets
{
    bool isolate = false;
    bool scene = false;
    bool kzone = false;
};

/** What the rules ask of the next block; see BlockControls. */
struct AudioRequests
{
    std::atomic<ForcedTrigger> forcedTriggerMode = ForcedTrigger::none;
    std::atomic<bool> rollReleaseRequest = false;
    std::atomic<bool> customizationApplied = false;
    std::atomic<bool> resetPhaseOrigin = false;
    std::atomic<bool> tapRealign = false;
    std::atomic<int> nudgeSteps = 0;

    /** Every step that the nudge timer has asked for, with its sign. Only that timer writes it. */
    std::atomic<int> nudgeStepsAsked = 0;
    std::atomic<std::uint16_t> padsToClear = 0;
    std::array<std::atomic<bool>, numPads> laneStartRequests {};
};

/** Everything that the control rules read and write.

    It is made of atomics and preallocated queues alone, and reaches neither the host, the unit, a timer nor a
    listener. So a function that takes nothing else can run on any thread, the audio thread included.
*/
struct ControlState
{
    explicit ControlState (MicrosecondClock);

    ParameterElement& operator[] (Param id) { return elements[static_cast<std::size_t> (indexOf (id))]; }
    const ParameterElement& operator[] (Param id) const { return elements[static_cast<std::size_t> (indexOf (id))]; }

    int value (Param id) const;
    bool isOn (Param id) const { return value (id) != 0; }

    std::optional<Param> findOn (ParamRange) const;
    std::optional<Param> findShadowOn (ParamRange) const;

    /** 1 to 4, or 0 for the drums. */
    int activeBank() const;
    ReleaseEffect selectedReleaseEffect() const;

    /** The track is the one that the strip repeats. */
    bool sequencerFlag (Param track) const { return (selectedTracks & trackBitOf (track)) != 0; }
    void setSequencerFlag (Param track, bool selected);

    /** Banks and pads count from 0. */
    bool isSlotLoaded (int bank, int pad) const;
    bool isSlotSynced (int bank, int pad) const;
    bool bankHasSamples (int bank) const;

    /** Keeps what the rules need to know of the user's options and samples. */
    void adopt (const Customization&);

    void setDisplayValue (Display, int value);
    void sendParameterToDevice (Param, int value);

    /** Leaves work for the message thread. */
    void post (const Errand&);

    /** False if the message thread is so far behind that the message is lost. */
    bool post (TvlMessage message) { return messages.push (message); }

    /** Audio thread: the values as they stand, and whatever has happened since the last block. */
    void latchValues (BlockControls&);
    void takeRequests (BlockControls&);

    std::array<ParameterElement, numParams> elements;
    std::array<std::atomic<int>, numDisplays> displayValues;
    std::atomic<std::uint16_t> selectedTracks = 0;

    AudioExchange exchange;
    AudioRequests requests;

    const MicrosecondClock clock;
    std::atomic<double> bpm = 120.0;
    std::atomic<bool> tempoToSend = false;
    TapTempo taps;

    /** From the pull of the lever until it returns or the panel's chase of lights has ended. */
    std::atomic<bool> releaseActive = false;

    /** The user's, for each ReleaseEffect. */
    std::array<std::atomic<ReleaseTargets>, 4> userReleaseTargets {};

    /** One bank is going off only to make way for another, so its loops play on. */
    std::atomic<bool> bankOffByToggle = false, bankOffByShift = false;

    /** The same, counting the threads that are in the middle of switching a bank on. */
    std::atomic<int> bankOffByGroup = 0;

    /** Counts every start of switching a bank on, so that a look at the buttons can tell if one came in between. */
    std::atomic<std::uint32_t> bankSwitchesBegun = 0;

    std::atomic<std::uint16_t> loadedSlots = 0, syncedSlots = 0;

    MessageFifo<TvlMessage, 256> messages;
    MessageFifo<Errand, 2048> errands;

    /** The message thread fell so far behind that errands were lost. */
    std::atomic<bool> errandsLost = false;
};
} // namespace tvl
