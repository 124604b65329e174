#pragma once

#include "customize/CustomizeFile.h"
#include "parameters/BodyColour.h"

#include <vector>

namespace tvl
{
struct LinkSettings
{
    bool plugAndPlay = true;
    BodyColour bodyColourSetting = BodyColour::automatic;
    BodyColour unitBodyColour = BodyColour::black;
};

/** What a project stores of the plug-in. Sizes are 32-bit, all numbers little-endian, and nothing is aligned:

        size of all that follows
        "para"  size  a float for each host parameter
        "sett"  size  Plug&Play (1 byte), the colour setting (4), the unit's colour (4)
        "cstm"  size  path, folder and text, each as a size and that many bytes of UTF-8
*/
struct StateChunk
{
    /** Normalised, in the order of Param. A chunk that was read may hold fewer than all, and any float at all. */
    std::vector<float> values;

    /** A damaged chunk ends before the first section that is not what it should be. */
    std::optional<LinkSettings> settings;
    std::optional<CustomizeSource> customization;
};

juce::MemoryBlock writeStateChunk (const std::vector<float>& values, const LinkSettings&, const CustomizeSource&);

/** Gives nothing if not even the parameters can be read. Every fault leaves one line in the debug log.

    A setting that is cut off takes its current value.
*/
std::optional<StateChunk> readStateChunk (std::string_view bytes, const LinkSettings& current);
} // namespace tvl
