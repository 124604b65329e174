#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string_view>

namespace tvl
{
/** The text that the bytes spell, if they are UTF-8 in its shortest form and without a null. */
std::optional<juce::String> textFromUtf8 (std::string_view bytes);

/** The file at a path that may come from another machine or system. Whatever is not absolute here starts at the
    working directory, so a foreign path simply names a file that does not exist.
*/
juce::File resolvePath (const juce::String& path);

/** Null for anything but a readable, regular file with something in it: a pipe or a device could block for ever. */
std::unique_ptr<juce::InputStream> openRegularFile (const juce::File&);
} // namespace tvl
