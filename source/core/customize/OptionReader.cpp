/*
 * Turns the text of a customization file into option values and sample requests. parseDocuments()
 * splits the text into version documents and applies them in turn to one block that starts with
 * the factory values, so a later document overrides an earlier one. The 1.0 reader takes its
 * options from customizeRows, while the 1.1 reader accepts only the noise range. The readers write
 * as they go, and a failure anywhere discards the whole block, so no half-read values get out.
 */
#include "customize/OptionReader.h"

#include "SampleBanks.h"
#include "customize/VersionDocuments.h"
#include "customize/XmlGuard.h"

#include <limits>

namespace tvl
{
namespace
{
using juce::XmlElement;

struct SectionElement
{
    CustomizeSection section;
    const char* name;

    /** The unit's lock switch. It must be there, but means nothing to the plug-in. */
    bool hasLock;
};

constexpr SectionElement isolateFx { CustomizeSection::isolate, "IsolateFx", true };
constexpr SectionElement sceneFx { CustomizeSection::scene, "SceneFx", true };
constexpr SectionElement releaseFx { CustomizeSection::release, "ReleaseFx", false };
constexpr SectionElement kzoneFx { CustomizeSection::kzone, "KzoneFx", false };

/** The first child of that name in any case. Null if there is none, or no parent. */
const XmlElement* childOf (const XmlElement* parent, juce::StringRef name)
{
    // Accepting a null parent lets lookups be nested without a check at every level.
    if (parent != nullptr)
        for (const auto* child : parent->getChildIterator())
            if (child->getTagName().equalsIgnoreCase (name))
                return child;

    return nullptr;
}

juce::String textOf (const XmlElement* element)
{
    return element != nullptr ? element->getAllSubText() : juce::String();
}

/** The number that the text starts with, or 0. One too large for an int becomes the largest, instead of wrapping. */
int integerIn (const XmlElement* element)
{
    using Limits = std::numeric_limits<int>;
    // strtoll stops at its own limits, so even a huge number keeps its sign for the clamp. "12abc"
    // gives 12.
    const long long value = std::strtoll (textOf (element).toRawUTF8(), nullptr, 10);
    return static_cast<int> (std::clamp<long long> (value, Limits::min(), Limits::max()));
}

// Tells a missing element, which fails, from an empty one, which reads as 0 and passes. A value
// out of range fails too and is not clamped.
std::optional<int> readBoundedInt (const XmlElement* parent, juce::StringRef name, int maximum)
{
    const auto* element = childOf (parent, name);
    const int value = integerIn (element);
    return element != nullptr && value >= 0 && value <= maximum ? std::optional (value) : std::nullopt;
}

/** An effect may be left out, but one that is there must be complete. */
bool readEffect (const XmlElement* effect, const CustomizeRow& row, CustomizeTable& table)
{
    if (effect == nullptr)
        return true;

    for (const auto& option : row.options)
    {
        const auto value = readBoundedInt (effect, option.name, option.maximum);

        if (! value)
            return false;

        table[row.entryOf (option)] = *value;
    }

    return true;
}

bool readSection (const XmlElement& root, const SectionElement& kind, CustomizeTable& table)
{
    // A missing section is no error: every effect in it then counts as left out and keeps its
    // value.
    const auto* section = childOf (&root, kind.name);

    if (section != nullptr && kind.hasLock && ! readBoundedInt (section, "Lock", 1))
        return false;

    for (const auto& row : customizeRows)
        if (row.section == kind.section && ! readEffect (childOf (section, row.name), row, table))
            return false;

    return true;
}

/** The unit keeps 1024 UTF-16 code units of a path. */
juce::String cutPath (const juce::String& path)
{
    // Counted in UTF-16 bytes, 2048 in all. A character that needs a surrogate pair takes 4, so
    // after 1023 single units (2046 bytes) it is dropped whole, never split.
    constexpr std::size_t roomBytes = 1024 * sizeof (char16_t);
    const auto start = path.getCharPointer();
    auto end = start;

    for (std::size_t bytes = 0; ! end.isEmpty(); ++end)
        if ((bytes += juce::CharPointer_UTF16::getBytesRequiredFor (*end)) > roomBytes)
            break;

    return { start, end };
}

void readSampler (const XmlElement* sampler, CustomizeValueBlock& values)
{
    for (int bank = 0; bank < numBanks; ++bank)
    {
        for (int pad = 0; pad < numPads; ++pad)
        {
            // The element names count from 1, so bank 0, pad 0 is Bank1Slot1.
            const auto* slot = childOf (sampler, juce::String::formatted ("Bank%dSlot%d", bank + 1, pad + 1));
            values.slots[SampleBanks::slotIndex (bank, pad)] = { .path = cutPath (textOf (childOf (slot, "File"))),
                                                                 .start = integerIn (childOf (slot, "Start")),
                                                                 .end = integerIn (childOf (slot, "End")) };
        }
    }
}

bool readVersionOneZero (const XmlElement& root, CustomizeValueBlock& values)
{
    for (const auto& kind : { isolateFx, sceneFx, releaseFx, kzoneFx })
        if (! readSection (root, kind, values.table))
            return false;

    readSampler (childOf (childOf (&root, kzoneFx.name), "Sampler"), values);
    return true;
}

/** Version 1.1 gives each end of the noise's range eight steps, of which only some go together. */
bool readNoiseRange (const XmlElement* noise, CustomizeTable& table)
{
    // Indexed by the maximum. A maximum of 6 allows minimums from 0 to 2, so 2 passes and 3 fails;
    // a maximum of 3 allows all eight.
    constexpr std::array highestMinimumFor { 4, 5, 6, 7, 0, 1, 2, 3 };
    const auto minimum = readBoundedInt (noise, "Sub1MinSld", 7);
    const auto maximum = readBoundedInt (noise, "Sub1MaxSld", 7);

    // The order matters: both values must be known to exist, and the maximum to be at most 7,
    // before it can index the array.
    if (! minimum || ! maximum || *minimum > highestMinimumFor[*maximum])
        return false;

    table[entryOf (SceneEffect::noise, SceneOption::sub1Lower)] = *minimum;
    table[entryOf (SceneEffect::noise, SceneOption::sub1Upper)] = *maximum;
    return true;
}

/** Only the noise may be set here. A K-ZONE section is ignored. */
bool readVersionOneOne (const XmlElement& root, CustomizeValueBlock& values)
{
    // The mere presence of either section refuses the document, even if it is empty.
    if (childOf (&root, isolateFx.name) != nullptr || childOf (&root, releaseFx.name) != nullptr)
        return false;

    for (const auto& row : customizeRows)
    {
        const auto* effect =
            row.section == sceneFx.section ? childOf (childOf (&root, sceneFx.name), row.name) : nullptr;
        const bool isNoise = row.firstEntry == entryOf (SceneEffect::noise, SceneOption {});

        // Any Scene effect other than the noise fails here. Rows of other sections have a null
        // effect and pass.
        if (effect != nullptr && ! (isNoise && readNoiseRange (effect, values.table)))
            return false;
    }

    values.usesDefaultSampleNames = true;
    return true;
}

bool isKnownRoot (const XmlElement& root)
{
    // The first attribute called version, in any case, decides. The tag itself must match exactly.
    for (int i = 0; i < root.getNumAttributes(); ++i)
        if (const auto& version = root.getAttributeValue (i); root.getAttributeName (i).equalsIgnoreCase ("version"))
            return root.getTagName() == "TVL-7742" && (version == "1.0" || version == "1.1");

    return false;
}

bool readDocument (const VersionDocument& document, CustomizeValueBlock& values)
{
    const auto root = parseUntrustedXml (document.text);

    if (root == nullptr || ! isKnownRoot (*root))
        return false;

    // The reader follows the version that the splitter assigned, not the attribute of the root.
    return document.version == DocumentVersion::oneZero ? readVersionOneZero (*root, values)
                                                        : readVersionOneOne (*root, values);
}
} // namespace

std::optional<CustomizeValueBlock> parseDocuments (const juce::String& text)
{
    // A view into the text's own buffer, so it is valid only as long as `text` is.
    const std::string_view bytes = text.toRawUTF8();
    std::vector<VersionDocument> documents;

    if (std::ssize (bytes) > longestCustomizeTextBytes || splitVersionDocuments (bytes, documents) != FileResult::done)
        return std::nullopt;

    CustomizeValueBlock values;

    for (const auto& document : documents)
        if (! readDocument (document, values))
            return std::nullopt;

    return values;
}
} // namespace tvl
