#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tvl
{
enum class IsolateEffect
{
    none,
    isolator,
    cutAdd,
    transRoll,
    gateDrive
};

enum class SceneEffect
{
    none,
    bpfEcho,
    echo,
    noise,
    spiralUp,
    reverbUp,
    hpfEcho,
    lpfEcho,
    crushEcho,
    spiralDown,
    reverbDown
};

enum class ReleaseEffect
{
    none,
    echo,
    vinylBrake,
    backSpin
};

/** What the beat roll is told to do. The codes from `restart` up take effect after a fade-out. */
enum class RollCode
{
    none = 0,
    start = 1,           ///< Record from now, and play the live input meanwhile.
    anchor = 34,         ///< Play from the start of the recording at once.
    restart = 68,        ///< Jump back to the start of the recording.
    recapture = 69,      ///< Start a new recording.
    jumpToOffset = 73,   ///< Jump to the trigger delay, counted from the start of the recording.
    release = 85,        ///< Stop.
    loop = 119,          ///< Jump back to where the last jump landed.
    catchUp = 136,       ///< Jump to where the live input is.
    catchUpOffset = 137, ///< The same, plus the trigger delay.
};

enum class PadCode
{
    none = 0,
    start = 1,
    retrigger = 68,
    release = 85
};

inline constexpr int numPads = 4;
inline constexpr int numBanks = 4;
inline constexpr int numSlots = numBanks * numPads;

/** The release lever's word is its position, 0 to 3, times this. */
inline constexpr int leverWordsPerPosition = 85;

/** The words of the ParameterMailbox. Words that nothing reads have no name. */
enum class Word
{
    newData = 0,
    sixteenthCrossed = 3, ///< One-shot: a 1/16-beat line of the absolute position fell in this block.
    beatMs = 5,           ///< One beat at the current tempo, in whole milliseconds.
    inputButton = 8,
    kzoneButton = 9,

    isolateEffect = 10,
    isoHiVolume = 11,
    isoMidVolume = 12,
    isoLowVolume = 13,

    kzoneLevelVolume = 17,
    pitchVolume = 19,
    activeBank = 23, ///< 0 for the drums, 1 to 4 for a sampler bank.

    sceneEffect = 26,
    sceneVolume = 27,
    sub1Volume = 28,
    sub2Volume = 29,

    releaseEffect = 34,
    releaseLever = 35,
    leverReturned = 37, ///< One-shot.

    rollTrigger = 42, ///< One-shot: a RollCode.
    padTrigger = 43,  ///< One-shot: a PadCode for each of the four pads.
    rollEnabled = 53,
    rollWindow = 54,     ///< The roll has not yet recorded its first bar, and plays unpitched.
    triggerDelayMs = 55, ///< One-shot.
    lateStart = 56,
    lateOffsetMs = 57,
    padEnabled = 58, ///< One for each of the four pads.

    pitchMinus = 62,
    pitchPlus = 63,
    isolateFreq1 = 64,
    isolateFreq2 = 65,

    releaseArea = 66, ///< One for each of the lever's three areas.
    releaseFeedback = 69,

    drumOptions = 70, ///< Gain, decay and envelope for each of the four drums.

    sceneCenter = 82,
    sceneSub1Time = 85, ///< Four echo times; the reverbs use the first for their longest time.
    sceneSub1Feedback = 89,
    sceneSub1Lower = 90,
    sceneSub1Upper = 91,
    sceneSub2ModType = 92,
    sceneSub2ResType = 93,
    sceneSub2Type = 94, ///< The filter or pitch type.
    sceneSub2ModResSelect = 96,

    isolateLowMin = 97,
    isolateLowMax = 98,
    isolateMidMin = 99,
    isolateMidMax = 100,
    isolateHighMin = 101,
    isolateHighMax = 102,

    count
};

/** The words of the SlotTempoMailbox. */
enum class SlotWord
{
    newData = 0,
    slotBeatMs = 6, ///< One beat at the sample's own tempo, for each of the 16 slots; 0 if it has none.
    bankSync = 22,  ///< For each bank: its first slot follows the tempo.

    count = 26
};

/** Sixteen-bit words that carry one block's controls into the engine. Audio thread only.

    Where a name stands for a row of words, `offset` counts along the row from 0.
*/
template <typename Name>
class Mailbox
{
public:
    /** Takes a number, a flag or a code. */
    template <typename Value>
    void set (Name name, Value value)
    {
        set (name, 0, value);
    }

    template <typename Value>
    void set (Name name, int offset, Value value)
    {
        words[indexOf (name, offset)] = static_cast<std::int16_t> (value);
    }

    template <typename Value = int>
    Value get (Name name, int offset = 0) const
    {
        return static_cast<Value> (words[indexOf (name, offset)]);
    }

    int operator[] (Name name) const { return get (name); }
    bool isOn (Name name, int offset = 0) const { return get (name, offset) != 0; }

private:
    static std::size_t indexOf (Name name, int offset)
    {
        return static_cast<std::size_t> (static_cast<int> (name) + offset);
    }

    std::array<std::int16_t, static_cast<std::size_t> (Name::count)> words {};
};

using ParameterMailbox = Mailbox<Word>;
using SlotTempoMailbox = Mailbox<SlotWord>;
} // namespace tvl
