/*
 * Acts as a host that automates parameters, and checks how one control changes others and what
 * range the values keep. Each test loads its own LibraryRig and so begins from the opening state,
 * while the steps inside a test build on one another. Most tests compare a list of names with what
 * thoseOn leaves of it. For options that only a customization can set, a saved chunk is given a
 * new text by withCustomization and restored.
 */
#include "LibraryRig.h"

#include <limits>

// The rules must hold by the next block, whatever the message thread does. The run under Wine proves that: there the
// host's thread is the message thread, and these tests never dispatch a message.
namespace tvl::test
{
namespace
{
using Names = std::vector<std::string_view>;

// The list is taken by value, so the caller's own stays whole for the comparison. The names that
// remain keep their order, and an expected list must follow the same order.
Names thoseOn (const LibraryRig& plugin, Names names)
{
    std::erase_if (names, [&] (auto name) { return ! plugin.isOn (name); });
    return names;
}

TEST (HostAutomation, GroupsStayExclusive)
{
    const std::vector<Names> groups {
        { "IsolatorButton", "CutAddButton", "TransRollButton", "GateDriveButton" },
        { "BpfEchoButton", "EchoButton", "NoiseButton", "SpiralUpButton", "ReverbUpButton", "HpfEchoButton",
          "LpfEchoButton", "CrushEchoButton", "SpiralDownButton", "ReverbDownButton" },
        { "VinylBrakeSwitch", "EchoSwitch", "BackSpinSwitch" },
        { "UserSwitch", "DefaultSwitch" },
        { "BankLed1Button", "BankLed2Button", "BankLed3Button", "BankLed4Button" },
        { "DeleteButton", "MuteButton" },
    };

    LibraryRig plugin;

    for (const auto& group : groups)
    {
        // The previous member is never switched off by hand, so each step also proves that the
        // plug-in did it. Once CutAddButton is on, for example, IsolatorButton must be off.
        for (const auto member : group)
        {
            plugin.automate (member, 1.0f);
            EXPECT_EQ (thoseOn (plugin, group), Names { member });
        }
    }
}

TEST (HostAutomation, ASlideSwitchAlwaysStandsAtOnePosition)
{
    LibraryRig plugin;

    for (const Names& positions :
         { Names { "VinylBrakeSwitch", "EchoSwitch", "BackSpinSwitch" }, Names { "DefaultSwitch", "UserSwitch" } })
    {
        for (const auto position : positions)
        {
            plugin.automate (position, 1.0f);
            // Switching off the chosen position must change nothing, or the switch would stand
            // nowhere.
            plugin.automate (position, 0.0f);
            EXPECT_EQ (thoseOn (plugin, positions), Names { position });
        }
    }
}

TEST (HostAutomation, TapEndsFollowingTheHost)
{
    LibraryRig plugin;
    // Makes sure that the last check sees an effect of the tap and not a button that was off from
    // the start.
    ASSERT_TRUE (plugin.isOn ("AutoButton"));

    plugin.automate ("TapButton", 1.0f);
    plugin.automate ("TapButton", 0.0f);
    EXPECT_FALSE (plugin.isOn ("AutoButton"));
}

TEST (HostAutomation, OverDubExcludesHold)
{
    LibraryRig plugin;
    const Names both { "OverDubButton", "HoldButton" };

    plugin.automate ("HoldButton", 1.0f);
    EXPECT_EQ (thoseOn (plugin, both), Names { "HoldButton" });

    plugin.automate ("OverDubButton", 1.0f);
    EXPECT_EQ (thoseOn (plugin, both), Names { "OverDubButton" });

    // The rule is one-sided: OverDubButton ends HoldButton, but HoldButton cannot displace
    // OverDubButton, so this last step leaves both as they were.
    plugin.automate ("HoldButton", 1.0f);
    EXPECT_EQ (thoseOn (plugin, both), Names { "OverDubButton" });
}

TEST (HostAutomation, TheLeversReturnEndsTheEffectsButNotOneChosenMeanwhile)
{
    LibraryRig plugin;
    const Names effects { "IsolatorButton", "EchoButton", "OverDubButton" };

    for (const auto effect : effects)
        plugin.automate (effect, 1.0f);

    // The three effects come from groups that do not exclude one another, so all can be on
    // together. Raising the lever leaves them alone; only its return to zero ends them.
    plugin.automate ("ReleaseLever", 1.0f);
    EXPECT_EQ (thoseOn (plugin, effects), effects);

    plugin.automate ("ReleaseLever", 0.0f);
    EXPECT_EQ (thoseOn (plugin, effects), Names {});

    plugin.automate ("EchoButton", 1.0f);
    plugin.automate ("ReleaseLever", 1.0f);
    // NoiseButton replaces EchoButton by the rule of their group. It was not on when the lever
    // went up, so the return must spare it.
    plugin.automate ("NoiseButton", 1.0f);
    plugin.automate ("ReleaseLever", 0.0f);
    EXPECT_EQ (thoseOn (plugin, { "EchoButton", "NoiseButton" }), Names { "NoiseButton" });
}

/** A project as the plug-in saves it, with a customization text in place of its own. */
std::string withCustomization (std::string chunk, const std::string& text)
{
    // Puts a length of four bytes before the content, lowest byte first. For 300 bytes, which is
    // 0x12c, the prefix is 2c 01 00 00. The length does not count itself.
    const auto sized = [] (const std::string& bytes)
    {
        std::string size;

        for (int shift = 0; shift < 32; shift += 8)
            size += static_cast<char> ((bytes.size() >> shift) & 0xff);

        return size + bytes;
    };

    // The length, "para" and its size, a float for each parameter, then "sett" with its size and nine bytes.
    const std::size_t customizationTag = 4 + 8 + 52 * 4 + 8 + 9;
    // The offset is 4 + 8 + 208 + 8 + 9 = 237. If a section before the tag changes its size, or
    // the number of parameters is no longer 52, this check shows that the cut below falls in the
    // wrong place.
    EXPECT_EQ (chunk.substr (customizationTag, 4), "cstm");

    chunk.resize (customizationTag);
    // The section holds three sized fields, the first two empty and the last with the text. For a
    // text of 100 bytes its own size is 4 + 4 + 104 = 112.
    chunk += "cstm" + sized (sized ("") + sized ("") + sized (text));
    // The first four bytes still hold the old total, so they are dropped and the length is counted
    // anew.
    return sized (chunk.substr (4));
}

/** A customization whose Echo release spares one family. Its other options keep their factory values. */
std::string echoSparing (const std::string& family)
{
    std::string options;

    // Only the first element spells out its type, from which the compiler deduces the list's. For
    // "SceneCb" the values written are 0, 1, 0, 5, 3, 2 and 1, in this order.
    for (const auto& [name, factoryValue] : { std::pair<std::string, int> { "IsolateCb", 0 },
                                              { "SceneCb", 0 },
                                              { "KzoneCb", 0 },
                                              { "Area0Cb", 5 },
                                              { "Area1Cb", 3 },
                                              { "Area2Cb", 2 },
                                              { "FeedbackCb", 1 } })
        options += "<" + name + ">" + std::to_string (name == family ? 1 : factoryValue) + "</" + name + ">";

    return "<TVL-7742 version=\"1.0\"><ReleaseFx><Echo>" + options + "</Echo></ReleaseFx></TVL-7742>";
}

TEST (HostAutomation, TheLeversReturnKeepsWhatTheSelectedReleaseSpares)
{
    const Names effects { "IsolatorButton", "EchoButton", "OverDubButton" };

    // The customization changes only the Echo release. The last case selects BackSpinSwitch
    // instead, so the option set for Echo must not save anything there.
    const struct
    {
        std::string_view release;
        std::string option;
        Names survivors;
    } cases[] {
        { "EchoSwitch", "IsolateCb", { "IsolatorButton" } },
        { "EchoSwitch", "SceneCb", { "EchoButton" } },
        { "EchoSwitch", "KzoneCb", { "OverDubButton" } },
        { "BackSpinSwitch", "SceneCb", {} },
    };

    for (const auto& [release, option, survivors] : cases)
    {
        SCOPED_TRACE (std::string (release) + " sparing by " + option);
        LibraryRig plugin;
        plugin.restoreChunk (withCustomization (plugin.saveChunk(), echoSparing (option)));

        const auto survivorsOfARelease = [&]
        {
            for (const auto effect : effects)
                plugin.automate (effect, 1.0f);

            // Half of the lever's travel is enough for its return to count as a release.
            plugin.automate ("ReleaseLever", 0.5f);
            plugin.automate ("ReleaseLever", 0.0f);
            return thoseOn (plugin, effects);
        };

        // The customized options apply only while UserSwitch is on, which is why the same release
        // is tried again below with DefaultSwitch.
        plugin.automate ("UserSwitch", 1.0f);
        plugin.automate (release, 1.0f);
        EXPECT_EQ (survivorsOfARelease(), survivors);

        // The factory's options spare nothing.
        plugin.automate ("DefaultSwitch", 1.0f);
        EXPECT_EQ (survivorsOfARelease(), Names {});
    }
}

TEST (HostAutomation, TheStripReadsAsNoPadOnceLetGoAndTakesTheSamePadAgain)
{
    LibraryRig plugin;
    const float thirdPad = 3.0f / 5.0f;

    // Until a block has come, the transport counts as stopped.
    plugin.play (silence (blocks (1)));

    // The second round sends the very position of the first. It would fail if the plug-in took the
    // repeated value for no change after the strip had gone back to zero.
    for (int round = 0; round < 2; ++round)
    {
        plugin.automate ("KzonePosition", thirdPad);
        plugin.automate ("KzoneTouch", 1.0f);
        EXPECT_EQ (plugin.get ("KzonePosition"), thirdPad) << round;

        plugin.automate ("KzoneTouch", 0.0f);
        EXPECT_EQ (plugin.get ("KzonePosition"), 0.0f) << round;
    }
}

TEST (HostAutomation, NoValueLeavesItsRange)
{
    using Limits = std::numeric_limits<float>;
    LibraryRig plugin;
    const auto sound = noise (0.5f, blocks (4));

    for (const auto value :
         { 2.0f, -1.0f, Limits::max(), Limits::quiet_NaN(), -Limits::infinity(), Limits::infinity() })
    {
        // Nothing is reset between steps, so each parameter is tried on top of what the earlier
        // ones were left at. With 52 parameters and six values, that makes 312 runs of four
        // blocks.
        for (int index = 0; index < plugin.record().numParams; ++index)
        {
            SCOPED_TRACE (testing::Message() << value << " to parameter " << index);
            plugin.set (index, value);

            ASSERT_LT (peak (plugin.play (sound)), 10.0f);
            // Both comparisons are false for a NaN, so a stored NaN fails here too.
            ASSERT_THAT (plugin.get (index), testing::AllOf (testing::Ge (0.0f), testing::Le (1.0f)));
        }
    }
}

TEST (HostAutomation, IsNotEchoedToTheHost)
{
    LibraryRig plugin;
    plugin.automate ("SceneVolume", 0.5f);
    plugin.automate ("EchoButton", 1.0f);

    // A host that is recording could write an echoed change into the project as if the user had
    // made it.
    EXPECT_THAT (plugin.takeAutomation(), testing::IsEmpty());
}
} // namespace
} // namespace tvl::test
