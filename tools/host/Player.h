#pragma once

#include "Audio.h"
#include "Script.h"

#include <functional>

namespace tvl::host
{
/** Called after each block with the seconds played so far. */
using Progress = std::function<void (double)>;

/** Plays a sound through a plug-in that was resumed for its rate and channels, and returns what comes out, delay and
    all. A block ends early where a change is due, so that every change falls on its own frame. */
Audio play (HostedPlugin&, Audio, const Script& = {}, const Progress& = {});
} // namespace tvl::host
