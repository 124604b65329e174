#pragma once

#include "customize/FileResult.h"

#include <string_view>
#include <vector>

namespace tvl
{
enum class DocumentVersion
{
    oneZero, ///< "1.0"
    oneOne   ///< "1.1"
};

struct VersionDocument
{
    DocumentVersion version;

    /** A part of the text that was split; empty if the document never ends. */
    std::string_view text;
};

/** Finds the XML documents in the text of a customization file: one of version 1.0, then perhaps one of version 1.1.

    Gives `notFound` if there is neither, and `corrupt` if one comes twice or 1.1 comes first. Other versions are
    passed over.
*/
FileResult splitVersionDocuments (std::string_view text, std::vector<VersionDocument>& documents);
} // namespace tvl
