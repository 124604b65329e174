/*
 * Checks parseDocuments from the outside: each test builds a text, parses it and looks at the
 * resulting values or at the refusal. changesBy reduces a result to the entries that differ from
 * the factory table, so a test states only what its text should alter. knownEffects holds a
 * second, written-out copy of the names, positions, limits and factory values, which is compared
 * with the reader's own. The remaining tests cover odd spellings, refused files, the second
 * document, sample slots, and texts made large or damaged at random.
 */
#include "customize/OptionReader.h"

#include "Fixtures.h"

#include <gmock/gmock.h>

#include <map>

namespace tvl::test
{
namespace
{
using Entries = std::map<int, int>;

std::optional<CustomizeValueBlock> parse (const Bytes& text)
{
    return parseDocuments (juce::String::createStringFromData (text.data(), static_cast<int> (text.size())));
}

int entry (const CustomizeTable& table, int index)
{
    return table[static_cast<CustomizeEntry> (index)];
}

/** What a text changes from the factory values; nothing if it is refused. */
std::optional<Entries> changesBy (const Bytes& text)
{
    const auto values = parse (text);
    Entries changes;

    // The loop is skipped for a refused text, and the result below keeps the two cases apart: a
    // roll value of 0 gives an empty map, 4294967298 gives no map at all.
    for (int i = 0; values && i < static_cast<int> (CustomizeEntry::count); ++i)
        if (entry (values->table, i) != entry (factoryCustomizeTable, i))
            changes[i] = entry (values->table, i);

    return values ? std::optional (changes) : std::nullopt;
}

Bytes rollSection (const Bytes& value)
{
    return element ("KzoneFx", element ("Roll", element ("RollBtn", value)));
}

Bytes noiseRange (int minimum, int maximum)
{
    return element ("SceneFx", element ("Noise", element ("Sub1MinSld", std::to_string (minimum))
                                                     + element ("Sub1MaxSld", std::to_string (maximum))));
}

Bytes repeated (const Bytes& text, int times)
{
    return juce::String::repeatedString (text.c_str(), times).toStdString();
}

/** An effect as stored files know it. Each option reads "name table-index maximum factory-value". */
struct KnownEffect
{
    struct Option
    {
        Bytes name;
        int index, maximum, factoryValue;
    };

    std::vector<Option> options() const
    {
        std::vector<Option> parsed;
        std::istringstream words (optionWords);

        // Ends when no four words are left. The index becomes absolute here: Sub1MinSld, 6 within
        // the Noise effect that starts at 56, is entry 62.
        for (Option option; words >> option.name >> option.index >> option.maximum >> option.factoryValue;)
            parsed.push_back ({ option.name, firstIndex + option.index, option.maximum, option.factoryValue });

        return parsed;
    }

    /** All options at their factory values but one, which is left out if it has no value. */
    Bytes documentWith (const Option& changed, std::optional<int> value) const
    {
        Bytes settings;

        // Without a value, the changed option gets no element while the others keep theirs. The
        // absolute index is enough to tell the option from the rest of its effect.
        for (const auto& option : options())
            if (const auto written = option.index == changed.index ? value : option.factoryValue)
                settings += element (option.name, std::to_string (*written));

        return document (element (section, element ("Lock", "1") + element (name, settings)));
    }

    Bytes section, name;
    int firstIndex;
    Bytes optionWords;
};

// These strings and the table below are built in the order in which they stand, so a shared part
// has to come before whatever joins it.
const Bytes sixBands =
    "LowMinCb 0 2 0  LowMaxCb 1 2 0  MidMinCb 2 2 0  MidMaxCb 3 2 0  HighMinCb 4 2 0  HighMaxCb 5 2 0 ";
const Bytes crossovers = "Freq1Cb 6 2 0  Freq2Cb 7 2 0 ";
const Bytes times = "Sub1EchoTime1Cb 1 6 2  Sub1EchoTime2Cb 2 6 3  Sub1EchoTime3Cb 3 6 4  Sub1EchoTime4Cb 4 6 5 ";
const Bytes sweep = "CenterFilterTypeCb 0 2 0  Sub2ModResSelectBtn 8 1 0  Sub2ModTypeCb 9 4 0  Sub2ResTypeCb 10 2 0 ";
const Bytes filterEcho =
    sweep + times + "Sub1EchoFeedbackCb 5 2 0  Sub1EchoFreqLowerSld 6 2 1  Sub1EchoFreqUpperSld 7 2 2";
const Bytes spiral = times + "CenterSpiralTypeCb 0 2 0  Sub2PitchTypeCb 11 1 0";
const Bytes reverb = "CenterRoomSizeCb 0 1 0  Sub1ReverbTimeMaxCb 1 2 0 ";
const Bytes targets = "IsolateCb 4 1 0  SceneCb 5 1 0  KzoneCb 6 1 0 ";

const KnownEffect knownEffects[] {
    { "IsolateFx", "Isolator", 0,
      crossovers + "LowMinCb 0 3 3  LowMaxCb 1 3 2  MidMinCb 2 3 3  MidMaxCb 3 3 2  HighMinCb 4 3 3  HighMaxCb 5 3 2" },
    { "IsolateFx", "CutAdd", 8,
      "LowMinCb 0 2 0  LowMaxCb 1 2 0  MidMinCb 2 1 0  MidMaxCb 3 2 0  HighMinCb 4 1 0  HighMaxCb 5 2 0" },
    { "IsolateFx", "TransRoll", 16, sixBands + crossovers },
    { "IsolateFx", "GateDrive", 24, sixBands },
    { "SceneFx", "BpfEcho", 32, filterEcho },
    { "SceneFx", "Echo", 44,
      "CenterFeedbackCb 0 1 1  Sub1EchoTime1Cb 1 8 2  Sub1EchoTime2Cb 2 8 3  Sub1EchoTime3Cb 3 8 4 "
      "Sub1EchoTime4Cb 4 8 5  Sub2FilterTypeCb 11 2 0" },
    { "SceneFx", "Noise", 56, sweep + "Sub1MinSld 6 3 1  Sub1MaxSld 7 3 2" },
    { "SceneFx", "SpiralUp", 68, spiral },
    { "SceneFx", "ReverbUp", 80, reverb + "Sub2FilterTypeCb 11 2 0" },
    { "SceneFx", "HpfEcho", 92, filterEcho },
    { "SceneFx", "LpfEcho", 104, filterEcho },
    { "SceneFx", "CrushEcho", 116, times + "CenterDepthCb 0 2 0  Sub1FeedbackCb 5 2 0  Sub2ModTypeCb 9 4 0" },
    { "SceneFx", "SpiralDown", 128, spiral },
    { "SceneFx", "ReverbDown", 140, reverb + "Sub2FilterTypeCb 11 2 1" },
    { "ReleaseFx", "VinylBrake", 152, targets + "Area0Cb 0 8 8  Area1Cb 1 8 5  Area2Cb 2 8 2" },
    { "ReleaseFx", "Echo", 159, targets + "Area0Cb 0 8 5  Area1Cb 1 5 3  Area2Cb 2 5 2  FeedbackCb 3 1 1" },
    { "ReleaseFx", "BackSpin", 166, targets + "Area0Cb 0 8 5  Area1Cb 1 8 3  Area2Cb 2 8 2" },
    { "KzoneFx", "Roll", 173, "RollBtn 0 2 0" },
    { "KzoneFx", "Osc", 196,
      "KickGainCb 0 6 3  KickDecayCb 1 2 1  KickEnvelopeCb 2 1 0  SnareGainCb 3 6 3  SnareDecayCb 4 2 1 "
      "SnareEnvelopeCb 5 1 0  ClapGainCb 6 6 3  ClapDecayCb 7 2 1  ClapEnvelopeCb 8 1 0  HihatGainCb 9 6 3 "
      "HihatDecayCb 10 2 1  HihatEnvelopeCb 11 1 0" },
    { "KzoneFx", "Pitch", 234, "MinusCb 0 11 11  PlusCb 1 11 11" },
    { "KzoneFx", "Kzone", 268,
      "Position0 0 15 12  Position1 1 15 14  Position2 2 15 0  Position3 3 15 3  Position4 4 15 5" }
};

void expectOptionIsRead (const KnownEffect& effect, const KnownEffect::Option& option)
{
    SCOPED_TRACE (effect.name + " " + option.name);

    // Tests both ends of the range. RollBtn, with limit 2 and factory value 0, changes nothing
    // when 0 is written and gives entry 173 the value 2 when 2 is.
    for (int value : { 0, option.maximum })
        EXPECT_EQ (changesBy (effect.documentWith (option, value)),
                   (value == option.factoryValue ? Entries {} : Entries { { option.index, value } }));

    for (auto refused : std::initializer_list<std::optional<int>> { -1, option.maximum + 1, std::nullopt })
        EXPECT_FALSE (parse (effect.documentWith (option, refused)));
}
} // namespace

TEST (OptionReader, EveryOptionHasItsOwnEntryRangeAndFactoryValue)
{
    // Starts at zero, so an entry that no listed option owns is expected to be zero in the factory
    // table too. The last one listed is 268 + 4 = 272, which fills the array.
    std::array<int, 273> factoryValues {};

    for (const auto& effect : knownEffects)
    {
        for (const auto& option : effect.options())
        {
            expectOptionIsRead (effect, option);
            factoryValues[option.index] = option.factoryValue;
        }
    }

    for (int i = 0; i < std::ssize (factoryValues); ++i)
        EXPECT_EQ (entry (factoryCustomizeTable, i), factoryValues[i]) << i;
}

TEST (OptionReader, AValueIsTheNumberThatItsTextStartsWith)
{
    // Leading space is skipped and reading stops at the first character that does not belong to
    // the number, so +02.9 gives 2. Text inside a child element or a comment does not count, while
    // CDATA and character references do.
    for (auto two : { " 2x", "\n+02.9", "<b>0</b><!-- 1 --><![CDATA[2]]>", "&#50;", "&#x32;&amp;" })
        EXPECT_EQ (changesBy (document (rollSection (two))), (Entries { { 173, 2 } })) << two;

    for (auto zero : { "", "x1", "-0" })
        EXPECT_EQ (changesBy (document (rollSection (zero))), Entries {}) << zero;

    // Cut to 32 bits, each of these would turn into the permitted 2: 4294967298, for one, is 2^32
    // + 2. The reader has to refuse them instead.
    for (auto huge : { "4294967298", "-4294967294", "18446744073709551618" })
        EXPECT_FALSE (parse (document (rollSection (huge)))) << huge;
}

TEST (OptionReader, LooksPastCaseCommentsAndWhatItDoesNotKnow)
{
    const auto plain = document (rollSection ("1"));
    // Among repeated sections the first one counts. A second document, whether of version 2.0 or
    // 1.1, leaves the roll value of the first as it is.
    const Bytes texts[] {
        plain,
        "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- <a> & -->\r\n" + plain + "\r\n",
        document ("<KZONEFX><roll><rollbtn>1</ROLLBTN ></roll></KZONEFX>"),
        document (rollSection ("1") + rollSection ("2")),
        document ("<Notes by = 'D &amp; B' mark=\"/>\" />caf\xe9<?print?>" + rollSection ("1")),
        plain + document (rollSection ("2"), "2.0"),
        plain + document (rollSection ("2"), "1.1"),
    };

    for (const auto& text : texts)
        EXPECT_EQ (changesBy (text), (Entries { { 173, 1 } })) << text;
}

TEST (OptionReader, RefusesTheWholeFileForAnyFault)
{
    const auto first = document ("");
    // Version 1.0 must appear exactly once, in double quotes, with at most one document of version
    // 1.1, which comes after it. Missing parts count as faults in the second document too: a noise
    // range with its lower end alone is refused.
    const Bytes texts[] {
        "",
        "<TVL-7742 version='1.0'></TVL-7742>",
        "<tvl-7742 version=\"1.0\"></tvl-7742>",
        "<TVL-7742 version=\"1.0\">",
        "<Other>" + first + "</Other>",
        "<!-- <TVL-7742 version=\"1.0\" -->" + document ("", "2.0"),
        first + first,
        document ("", "1.1"),
        document ("", "1.1") + first,
        first + document ("", "1.1") + document ("", "1.1"),
        first + "<TVL-7742 version=\"1.1\">",
        document ("<IsolateFx/>"),
        document (element ("SceneFx", element ("Lock", "2"))),
        document ("<a></b>"),
        document ("<a b=c/>"),
        document ("Drum & Bass"),
        first + document (element ("IsolateFx", element ("Lock", "0")), "1.1"),
        first + document ("<ReleaseFx/>", "1.1"),
        first + document ("<SceneFx><Echo/></SceneFx>", "1.1"),
        first + document (element ("SceneFx", element ("Noise", element ("Sub1MinSld", "0"))), "1.1"),
    };

    for (const auto& text : texts)
        EXPECT_FALSE (parse (text)) << text;
}

TEST (OptionReader, ASecondDocumentWidensTheNoiseRangeForPairsThatRise)
{
    // The option value is an index into these lists. Index 4 stands for -3 dB as a minimum but -18
    // dB as a maximum, so the pair (4, 4) is refused; equal levels, as in (5, 0), are refused as
    // well.
    constexpr int minimumDecibels[] { -99, -18, -12, -6, -3, 0, 3, 6 };
    constexpr int maximumDecibels[] { 0, 3, 6, 9, -18, -12, -6, -3 };

    for (int minimum = 0; minimum < 8; ++minimum)
    {
        for (int maximum = 0; maximum < 8; ++maximum)
        {
            const auto values = parse (document (rollSection ("1")) + document (noiseRange (minimum, maximum), "1.1"));
            ASSERT_EQ (values.has_value(), minimumDecibels[minimum] < maximumDecibels[maximum]);

            if (values)
            {
                // Entry 173 has to keep the 1 of the first document, so the second adds the noise
                // range without resetting the rest.
                EXPECT_THAT (
                    (std::array { entry (values->table, 62), entry (values->table, 63), entry (values->table, 173) }),
                    testing::ElementsAre (minimum, maximum, 1));
            }
        }
    }

    EXPECT_FALSE (parse (document ("") + document (noiseRange (0, 8), "1.1")));
}

TEST (OptionReader, SlotsAreStoredUncheckedWithTheirPathsCutToLength)
{
    const auto note = juce::String::charToString (0x1f3b5);
    // The path limit shows in UTF-16 units: 1021 letters and a note of two units make 1023. One
    // more letter fits, a second is cut, and another note is dropped whole, not split.
    const auto almostFull = juce::String::repeatedString ("a", 1021) + note;
    const auto values = parse (document (samplerSection (slotElement (2, 3, "D:\\R&amp;B\\kick.wav", -5, 1LL << 32)
                                                         + slotElement (4, 4, almostFull + "bc", 0, 0)
                                                         + slotElement (1, 1, almostFull + note, 0, 0))));
    ASSERT_TRUE (values);
    // Slots lie four to a bank, so bank 2, slot 3 is index 1 * 4 + 2 = 6.
    EXPECT_EQ (values->slots[6].path, "D:\\R&B\\kick.wav");
    EXPECT_EQ (values->slots[6].start, -5);
    EXPECT_EQ (values->slots[6].end, 0x7fffffff);
    EXPECT_EQ (values->slots[15].path, almostFull + "b");
    EXPECT_EQ (values->slots[0].path, almostFull);
}

TEST (OptionReader, DocumentsMadeToExhaustTheParserAreRefused)
{
    constexpr int depth = 30000;
    // A refusal must come back as an empty result: nesting, entities that name themselves and
    // sheer length all have to be stopped before they use up the stack, the memory or the time.
    const Bytes texts[] {
        "<!DOCTYPE TVL-7742 [ <!ENTITY loop \"&loop;\"> ]>" + document ("&loop;"),
        "<!DOCTYPE TVL-7742>" + document (""),
        document (repeated ("<a>", 4000) + repeated ("</a>", 4000)),
        document (repeated ("<a>&</a>;", depth)),
        document (repeated ("<a>&#x</a>", depth)),
        document (repeated ("<a b='</a>'>", depth)),
        document ("\xc0\xbc"
                  "a/>"),
        document (repeated ("<a/>", depth)),
        document (Bytes (2'000'000, ' ')),
        document (element ("KzoneFx", "<?pi?>text")),
    };

    for (const auto& text : texts)
        EXPECT_FALSE (parse (text)) << text.substr (0, 80);
}

TEST (OptionReader, DamagedDocumentsNeverYieldAValueOutOfRange)
{
    const auto original = exampleFile().loadFileAsString().toStdString();
    ASSERT_TRUE (parse (original));
    // A fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random (1);

    for (int round = 0; round < 1500; ++round)
    {
        // A refused text falls back to a default block, whose table has to pass the same range
        // check.
        const auto table = parse (mutated (original, random)).value_or (CustomizeValueBlock {}).table;

        for (const auto& row : customizeRows)
            for (const auto& option : row.options)
                ASSERT_TRUE (table[row.entryOf (option)] >= 0 && table[row.entryOf (option)] <= option.maximum);
    }
}
} // namespace tvl::test
