#include "customize/XmlGuard.h"

#include "customize/ForeignInput.h"

#include <charconv>

namespace tvl
{
namespace
{
constexpr std::size_t deepestNesting = 32;
constexpr int mostNames = 10000;

bool isCharacterCode (std::string_view digits, int base)
{
    std::uint32_t code = 0;
    const auto* const end = digits.data() + digits.size();
    const bool isNumber = std::from_chars (digits.data(), end, code, base).ptr == end;
    return isNumber && digits.size() <= 8 && code > 0 && code <= 0x10ffff;
}

/** Takes what stands between an ampersand and its semicolon. */
bool isKnownReference (std::string_view name)
{
    if (name.starts_with ("#x"))
        return isCharacterCode (name.substr (2), 16);

    if (name.starts_with ('#'))
        return isCharacterCode (name.substr (1), 10);

    return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
}

/** Walks through a document's markup without recursion.

    JUCE's parser recurses for every element and entity, and guesses its way past mistakes, some of which hide an end
    tag from it. Only in a well-formed document is the depth seen here the depth that it will reach.
*/
class MarkupChecker
{
public:
    explicit MarkupChecker (std::string_view document) : rest (document) {}

    /** The document from its root element on, if that element is sound. */
    std::optional<std::string_view> findRoot()
    {
        for (skipBlanks(); rest.starts_with ("<?") || rest.starts_with ("<!--"); skipBlanks())
            if (! skipMarkup())
                return std::nullopt;

        const auto root = rest;

        if (! (take ("<") && skipStartTag()))
            return std::nullopt;

        while (! openElements.empty())
        {
            const auto textStart = rest;

            if (! skipTextUpTo ('<'))
                return std::nullopt;

            // JUCE's parser loops for ever on an instruction that text follows, and no customization file has one.
            const auto text = textStart.substr (0, textStart.size() - rest.size());

            if (afterInstruction && text.find_first_not_of (blanks) != std::string_view::npos)
                return std::nullopt;

            if (! skipMarkup())
                return std::nullopt;
        }

        return root;
    }

private:
    bool skipMarkup()
    {
        if (take ("<!--"))
            return skipPast ("-->");

        afterInstruction = rest.starts_with ("<?") && ! openElements.empty();

        if (take ("<![CDATA["))
            return skipPast ("]]>");

        if (take ("<?"))
            return skipPast ("?>");

        return take ("</") ? skipEndTag() : take ("<") && skipStartTag();
    }

    bool skipStartTag()
    {
        const auto name = takeName();

        if (name.isEmpty())
            return false;

        while (! take ("/>"))
        {
            if (take (">"))
            {
                openElements.push_back (name);
                return openElements.size() <= deepestNesting;
            }

            if (! skipAttribute())
                return false;
        }

        return true;
    }

    bool skipEndTag()
    {
        const bool matches = takeName().equalsIgnoreCase (openElements.back());
        openElements.pop_back();
        return matches && take (">");
    }

    bool skipAttribute()
    {
        if (takeName().isEmpty() || ! take ("="))
            return false;

        skipBlanks();
        const auto quote = rest.starts_with ('"') ? "\"" : "'";
        const bool isQuoted = take (quote) && skipTextUpTo (*quote) && take (quote);
        skipBlanks();
        return isQuoted;
    }

    /** Stops in front of the given character. On the way there must be no tag and no unknown reference. */
    bool skipTextUpTo (char end)
    {
        const char stops[] { end, '<', '&', 0 };

        for (takeUpTo (rest.find_first_of (stops)); take ("&"); takeUpTo (rest.find_first_of (stops)))
            if (! (isKnownReference (takeUpTo (rest.find (';'))) && take (";")))
                return false;

        return rest.starts_with (end);
    }

    /** Also takes the blanks after the name. Empty if there is no name, or one too many. */
    juce::String takeName()
    {
        constexpr std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_:.-";
        const juce::String name (std::string (takeUpTo (rest.find_first_not_of (characters))));
        skipBlanks();
        return ++namesSeen <= mostNames && juce::XmlElement::isValidXmlName (name) ? name : juce::String();
    }

    void skipBlanks() { takeUpTo (rest.find_first_not_of (blanks)); }

    bool skipPast (std::string_view end)
    {
        takeUpTo (rest.find (end));
        return take (end);
    }

    bool take (std::string_view expected)
    {
        return rest.starts_with (expected) && ! takeUpTo (expected.size()).empty();
    }

    /** A position beyond the end takes all that is left. */
    std::string_view takeUpTo (std::size_t position)
    {
        const auto taken = rest.substr (0, position);
        rest.remove_prefix (taken.size());
        return taken;
    }

    static constexpr std::string_view blanks = " \t\r\n";

    std::string_view rest;
    std::vector<juce::String> openElements;
    bool afterInstruction = false;
    int namesSeen = 0;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseUntrustedXml (std::string_view document)
{
    const auto root = MarkupChecker (document).findRoot();
    const auto text = root ? textFromUtf8 (*root) : std::nullopt;
    return text ? juce::XmlDocument::parse (*text) : nullptr;
}
} // namespace tvl
