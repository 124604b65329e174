#pragma once

#include "parameters/Param.h"

#include <variant>

namespace tvl
{
/** Why the track buttons and the strip need a new look. */
enum class SequencerEvent
{
    overDubStarted = 1,
    masksChanged = 2,
    stepPlayed = 3,  ///< With the step's bits.
    trackEdited = 4, ///< With the id of the track button or of the strip's touch, or 0.
    overDubStopped = 5
};

enum class SamplerEvent
{
    loopBeat = 1, ///< With the pad's track bit.
    loopsChanged = 2
};

/** While the lever is pulled, an effect's LED says whether the effect will be there afterwards. */
namespace LedState
{
inline constexpr int lit = 1;
inline constexpr int dim = 2;
} // namespace LedState

/** A value that the message thread is to send down the common path, so that the host hears of it. */
struct TvlMessage
{
    Param parameterId = Param::outputVolume;
    int value = 0;
};

/** The things that a rule may not do itself, since it may be running on the audio thread. */
namespace Errands
{
// clang-format off
// For the listeners.
struct ParameterChanged { Param id; int value; };
struct ButtonBlink { Param id; bool blinking; };
struct DisplayChanged { Display id; int value; };
struct DisplayBlink { bool blinking; };
struct UnitConnection { bool connected; int colour; };
struct SequencerTracks { int tracks; SequencerEvent kind; };
struct SamplerPads { int padFlags; SamplerEvent kind; };
struct BankShift { int value; };
struct Led { Param id; int state; };
struct Blink { Param id; bool blinking; };
struct CustomizeLoaded {};
struct NudgeDisplay { bool shown; };
struct Ownership {};

// For the unit. While Delete or Mute is on, a track's value goes out as that row's key.
struct SendParameter { Param id; int value; bool deleting, muting; };
struct LightTrack { Param id; };

// For the host and the timers.
struct ReportToHost { Param id; int value; };
struct NudgePressed {};
struct NudgeReleased {};
// clang-format on
} // namespace Errands

using Errand = std::variant<Errands::ParameterChanged, Errands::ButtonBlink, Errands::DisplayChanged,
                            Errands::DisplayBlink, Errands::UnitConnection, Errands::SequencerTracks,
                            Errands::SamplerPads, Errands::BankShift, Errands::Led, Errands::Blink,
                            Errands::CustomizeLoaded, Errands::NudgeDisplay, Errands::Ownership, Errands::SendParameter,
                            Errands::LightTrack, Errands::ReportToHost, Errands::NudgePressed, Errands::NudgeReleased>;
} // namespace tvl
