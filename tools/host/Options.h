#pragma once

#include "HostedPlugin.h"

#include <iosfwd>
#include <optional>
#include <span>

namespace tvl::host
{
/** What the command line asks for. A path that was not given is empty. */
struct Options
{
    bool needsEditor() const { return show || ! picture.empty(); }
    bool needsPlaying() const { return needsEditor() || ! output.empty(); }

    std::filesystem::path library, input, script, output, picture;
    std::optional<int> rateHz;
    int blockFrames = Setup {}.blockFrames;
    Transport transport;
    bool show = false;
    bool describe = false;
    bool help = false;
};

/** Takes the arguments after the program's name. Throws a Failure for the first that makes no sense. */
Options parseOptions (std::span<const std::string> arguments);

void printUsage (std::ostream&);
} // namespace tvl::host
