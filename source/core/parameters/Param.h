#pragma once

#include <cstdint>
#include <initializer_list>

namespace tvl
{
/** Every control of the unit. The numbers are the host's parameter indices and the order of the state chunk. */
enum class Param
{
    outputVolume,
    quantize,
    autoTempo,
    tap,
    nudgePlus,
    nudgeMinus,
    input,
    kzone,
    isoLow,
    isoMid,
    isoHi,
    isolator,
    cutAdd,
    transRoll,
    gateDrive,
    bankShift,
    roll,
    kick,
    snare,
    clap,
    hihat,
    overDub,
    hold,
    kzoneLevel,
    pitch,
    kzonePosition, ///< The strip as the host sees it: 0 for no pad, 1 to 5.
    kzoneTouch,
    sceneVolume,
    sub1,
    sub2,
    bpfEcho,
    echo,
    noise,
    spiralUp,
    reverbUp,
    hpfEcho,
    lpfEcho,
    crushEcho,
    spiralDown,
    reverbDown,
    vinylBrakeSwitch,
    echoSwitch,
    backSpinSwitch,
    releaseLever, ///< 0 at rest, 1 to 3 pulled.
    defaultSwitch,
    userSwitch,
    bank1,
    bank2,
    bank3,
    bank4,
    deleteButton,
    muteButton,
    unnamed,          ///< Only travels to and from the unit.
    kzoneDspPosition, ///< The strip as the plug-in uses it: noPad, or 0 to 4.
};

inline constexpr int numParams = 54;
inline constexpr int numHostParams = 52;
inline constexpr int noPad = -1;

/** The panel's read-outs. */
enum class Display
{
    inputLevelMeter,
    outputLevelMeter,
    sevenSegments,
    sceneLed,
    releaseLed
};

inline constexpr int numDisplays = 5;

constexpr int indexOf (Param id)
{
    return static_cast<int> (id);
}

constexpr int indexOf (Display id)
{
    return static_cast<int> (id);
}

/** A row of neighbouring parameters, for range-based loops. */
struct ParamRange
{
    struct Iterator
    {
        constexpr Param operator*() const { return static_cast<Param> (index); }
        constexpr void operator++() { ++index; }
        constexpr bool operator== (const Iterator&) const = default;

        int index;
    };

    constexpr Iterator begin() const { return { indexOf (first) }; }
    constexpr Iterator end() const { return { indexOf (last) + 1 }; }

    constexpr int size() const { return offsetOf (last) + 1; }
    constexpr bool contains (Param id) const { return first <= id && id <= last; }
    constexpr int offsetOf (Param id) const { return indexOf (id) - indexOf (first); }
    constexpr Param operator[] (int offset) const { return static_cast<Param> (indexOf (first) + offset); }

    Param first, last;
};

inline constexpr ParamRange allParams { Param::outputVolume, Param::kzoneDspPosition };
inline constexpr ParamRange hostParams { Param::outputVolume, Param::muteButton };

inline constexpr ParamRange isolateButtons { Param::isolator, Param::gateDrive };
inline constexpr ParamRange sceneButtons { Param::bpfEcho, Param::reverbDown };
inline constexpr ParamRange releaseSwitch { Param::vinylBrakeSwitch, Param::backSpinSwitch };
inline constexpr ParamRange settingSwitch { Param::defaultSwitch, Param::userSwitch };
inline constexpr ParamRange bankButtons { Param::bank1, Param::bank4 };
inline constexpr ParamRange editButtons { Param::deleteButton, Param::muteButton };

/** The five K-ZONE tracks, in the order of their bits; the last four play the drums or a bank's samples. */
inline constexpr ParamRange trackButtons { Param::roll, Param::hihat };
inline constexpr ParamRange padButtons { Param::kick, Param::hihat };

constexpr bool isSlideSwitch (Param id)
{
    return releaseSwitch.contains (id) || settingSwitch.contains (id);
}

constexpr bool isEffectButton (Param id)
{
    return isolateButtons.contains (id) || sceneButtons.contains (id);
}

class ParamSet
{
public:
    constexpr ParamSet() = default;

    constexpr ParamSet (std::initializer_list<Param> members)
    {
        for (auto id : members)
            add (id);
    }

    constexpr bool contains (Param id) const { return (bits & bitOf (id)) != 0; }
    constexpr void add (Param id) { bits |= bitOf (id); }
    constexpr void remove (Param id) { bits &= ~bitOf (id); }
    constexpr void set (Param id, bool isMember) { isMember ? add (id) : remove (id); }

private:
    static constexpr std::uint64_t bitOf (Param id) { return std::uint64_t { 1 } << indexOf (id); }

    std::uint64_t bits = 0;
};
} // namespace tvl
