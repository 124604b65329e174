/*
 * Cuts a text into views of its documents without parsing the XML. It goes from one root start tag
 * to the next and checks the version behind it against the number of documents found so far. The
 * views point into the caller's text, which must outlive them.
 */
#include "customize/VersionDocuments.h"

namespace tvl
{
namespace
{
constexpr std::string_view rootStart = "<TVL-7742 version=";
constexpr std::string_view rootEnd = "</TVL-7742>";

std::string_view upToRootEnd (std::string_view text)
{
    const auto end = text.find (rootEnd);
    return end == std::string_view::npos ? std::string_view() : text.substr (0, end + rootEnd.size());
}
} // namespace

FileResult splitVersionDocuments (std::string_view text, std::vector<VersionDocument>& documents)
{
    documents.clear();

    for (auto start = text.find (rootStart); start != std::string_view::npos; start = text.find (rootStart, start + 1))
    {
        const auto version = text.substr (start + rootStart.size());

        if (version.starts_with (R"("1.0")"))
        {
            if (! documents.empty())
                return FileResult::corrupt;

            // The declaration, and anything else in front, belongs to the first document.
            documents.push_back ({ DocumentVersion::oneZero, upToRootEnd (text) });
        }
        else if (version.starts_with (R"("1.1")"))
        {
            // A count of 0 means that 1.0 has not come yet, and 2 that 1.1 is here already.
            if (documents.size() != 1)
                return FileResult::corrupt;

            // The search must begin at this root, or it would stop at the first document's end
            // tag.
            documents.push_back ({ DocumentVersion::oneOne, upToRootEnd (text.substr (start)) });
        }
    }

    return documents.empty() ? FileResult::notFound : FileResult::done;
}
} // namespace tvl
