#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace tvl
{
/** Parses a UTF-8 XML document that anybody may have written. Null if it is not well-formed, has a DOCTYPE, or is
    nested more deeply or holds more names than any real customization file.
*/
std::unique_ptr<juce::XmlElement> parseUntrustedXml (std::string_view document);
} // namespace tvl
