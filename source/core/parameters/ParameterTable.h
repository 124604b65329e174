/*
 * Gives the fixed range and default of each parameter and read-out, looked up by enumerator.
 * infoOf turns an id into a row index, so the rows must stand in the order of Param and Display; a
 * row out of place silently gives another control's range. SetPath tests host values against these
 * ranges, and Tempo caps its display with the maximum.
 */
#pragma once

#include "parameters/Param.h"

#include <array>

namespace tvl
{
/** What never changes about a parameter or a read-out. Every range starts at 0. */
struct ParameterInfo
{
    constexpr bool isButton() const { return maximum == 1; }
    // -1 is outside: SetPath::setParameter turns strip position 0 into engine position -1, which
    // therefore does not set the element's changed flag there.
    constexpr bool contains (int value) const { return 0 <= value && value <= maximum; }

    /** The two conversions are exact inverses for every value, noPad included. */
    constexpr float normalise (int value) const { return static_cast<float> (value) / static_cast<float> (maximum); }
    // The cast drops the fraction: 0.5 of a range of 255 is 127.5 and gives 127, and a button
    // stays at 0 until the input reaches 1. The product must fit an int.
    constexpr int valueOf (float normalised) const
    {
        return static_cast<int> (static_cast<float> (maximum) * normalised);
    }

    const char* name;
    int maximum;
    int defaultValue;
};

// The length is fixed at numParams: a row too many does not compile, but a missing one is filled
// with a null name and a maximum of 0, by which normalise would divide.
inline constexpr std::array<ParameterInfo, numParams> parameterTable { {
    { "OutputVolume", 255, 0 },
    { "QuantizeButton", 1, 1 },
    { "AutoButton", 1, 1 },
    { "TapButton", 1, 0 },
    { "NudgePlusButton", 1, 0 },
    { "NudgeMinusButton", 1, 0 },
    { "InputButton", 1, 1 },
    { "KzoneButton", 1, 1 },
    { "IsoLowVolume", 255, 128 },
    { "IsoMidVolume", 255, 128 },
    { "IsoHiVolume", 255, 128 },
    { "IsolatorButton", 1, 0 },
    { "CutAddButton", 1, 0 },
    { "TransRollButton", 1, 0 },
    { "GateDriveButton", 1, 0 },
    { "BankShiftButton", 1, 0 },
    { "RollButton", 1, 0 },
    { "KickButton", 1, 0 },
    { "SnareButton", 1, 0 },
    { "ClapButton", 1, 0 },
    { "HihatButton", 1, 0 },
    { "OverDubButton", 1, 0 },
    { "HoldButton", 1, 0 },
    { "KzoneLevelVolume", 255, 128 },
    { "PitchVolume", 255, 128 },
    { "KzonePosition", 5, 0 },
    { "KzoneTouch", 1, 0 },
    { "SceneVolume", 255, 0 },
    { "Sub1Volume", 255, 128 },
    { "Sub2Volume", 255, 0 },
    { "BpfEchoButton", 1, 0 },
    { "EchoButton", 1, 0 },
    { "NoiseButton", 1, 0 },
    { "SpiralUpButton", 1, 0 },
    { "ReverbUpButton", 1, 0 },
    { "HpfEchoButton", 1, 0 },
    { "LpfEchoButton", 1, 0 },
    { "CrushEchoButton", 1, 0 },
    { "SpiralDownButton", 1, 0 },
    { "ReverbDownButton", 1, 0 },
    { "VinylBrakeSwitch", 1, 0 },
    { "EchoSwitch", 1, 1 },
    { "BackSpinSwitch", 1, 0 },
    { "ReleaseLever", 3, 0 },
    { "DefaultSwitch", 1, 1 },
    { "UserSwitch", 1, 0 },
    { "BankLed1Button", 1, 0 },
    { "BankLed2Button", 1, 0 },
    { "BankLed3Button", 1, 0 },
    { "BankLed4Button", 1, 0 },
    { "DeleteButton", 1, 0 },
    { "MuteButton", 1, 0 },
    { "", 255, 0 },
    { "KzoneDspPosition", 4, noPad },
} };

// A tempo of 999.9 with automatic tempo on rounds to 1000, which Tempo::updateTempoDisplay cuts to
// the 999 given here.
inline constexpr std::array<ParameterInfo, numDisplays> displayTable { {
    { "InputLevelMeter", 11, 0 },
    { "OutputLevelMeter", 11, 0 },
    { "SevenSegments", 999, 120 },
    { "SceneLed", 255, 0 },
    { "ReleaseLed", 3, 0 },
} };

constexpr const ParameterInfo& infoOf (Param id)
{
    return parameterTable[static_cast<std::size_t> (indexOf (id))];
}

constexpr const ParameterInfo& infoOf (Display id)
{
    return displayTable[static_cast<std::size_t> (indexOf (id))];
}
} // namespace tvl
