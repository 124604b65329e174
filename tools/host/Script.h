#pragma once

#include "HostedPlugin.h"

namespace tvl::host
{
struct TimedChange
{
    double beat; ///< Counted from 0 at the start of the sound.
    int index;
    float value;
};

/** Parameter changes in the order of their times. */
using Script = std::vector<TimedChange>;

/** Reads lines in the forms that `scriptHelp` shows. Throws a Failure that names the first line it cannot use. */
Script readScript (const std::filesystem::path&, const HostedPlugin&);

inline constexpr std::string_view scriptHelp = R"(A script has one change on each line, and comments after a #:
  BAR:BEAT  PARAMETER  VALUE                       3:1    EchoButton   on
  BAR:BEAT  PARAMETER  VALUE to VALUE over BEATS   3:2.5  SceneVolume  0 to 0.8 over 4
  BAR:BEAT  PARAMETER  press                       4:1    KickButton   press
Bars and beats count from 1. A value is 0 to 1, a fraction such as 2/3, on or off.
)";
} // namespace tvl::host
