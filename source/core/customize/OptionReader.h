#pragma once

#include "customize/CustomizeValueBlock.h"

#include <optional>

namespace tvl
{
/** A real customization file has some ten thousand bytes. */
inline constexpr int longestCustomizeTextBytes = 1 << 20;

/** The factory values, overwritten by what the documents in a customization file's text set. Nothing if there is no
    document, or if any part of one is damaged, missing or out of range.
*/
std::optional<CustomizeValueBlock> parseDocuments (const juce::String& text);
} // namespace tvl
