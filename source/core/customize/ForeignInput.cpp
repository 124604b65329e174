#include "customize/ForeignInput.h"

#include <bit>

namespace tvl
{
namespace
{
/** How many bytes the first character takes, or 0 if they spell none.

    JUCE's own check lets through a character that is spelt with more bytes than it needs. Such a one could smuggle a
    tag past the XML guard, and makes juce::String overrun its buffer when it converts the text.
*/
std::size_t firstCharacterBytes (std::string_view bytes)
{
    const auto lead = static_cast<std::uint8_t> (bytes.front());
    const int leadingOnes = std::countl_one (lead);
    const auto length = static_cast<std::size_t> (std::max (leadingOnes, 1));

    if (leadingOnes == 1 || length > 4 || length > bytes.size())
        return 0;

    int code = lead & (0x7f >> leadingOnes);

    for (char continuation : bytes.substr (1, length - 1))
    {
        if ((continuation & 0xc0) != 0x80)
            return 0;

        code = code << 6 | (continuation & 0x3f);
    }

    const auto shortest = juce::CharPointer_UTF8::getBytesRequiredFor (static_cast<juce::juce_wchar> (code));
    return code > 0 && code <= 0x10ffff && length == shortest ? length : 0;
}
} // namespace

std::optional<juce::String> textFromUtf8 (std::string_view bytes)
{
    for (auto rest = bytes; ! rest.empty();)
    {
        const auto length = firstCharacterBytes (rest);

        if (length == 0)
            return std::nullopt;

        rest.remove_prefix (length);
    }

    return juce::String::fromUTF8 (bytes.data(), static_cast<int> (bytes.size()));
}

juce::File resolvePath (const juce::String& path)
{
    constexpr int longestPath = 4096;

    if (path.isEmpty() || path.length() > longestPath)
        return {};

    const auto workingDirectory = juce::File::getCurrentWorkingDirectory().getFullPathName();

#if JUCE_WINDOWS
    const auto nativePath = path.replaceCharacter ('/', '\\');

    if (nativePath[1] == ':' || nativePath.startsWith ("\\\\"))
        return nativePath;

    if (nativePath.startsWithChar ('\\'))
        return workingDirectory.substring (0, 2) + nativePath;
#else
    if (path.startsWithChar ('/'))
        return path;
#endif

    return juce::File::addTrailingSeparator (workingDirectory) + path;
}

std::unique_ptr<juce::InputStream> openRegularFile (const juce::File& file)
{
    // Pipes, sockets and devices all have a size of 0.
    return file.existsAsFile() && file.getSize() > 0 ? file.createInputStream() : nullptr;
}
} // namespace tvl
