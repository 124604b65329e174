#include "LibraryRig.h"

#include <limits>

// The rules must hold by the next block, whatever the message thread does. The run under Wine proves that: there the
// host's thread is the message thread, and these tests never dispatch a message.
namespace tvl::test
{
namespace
{
using Names = std::vector<std::string_view>;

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
        for (const auto member : group)
        {
            plugin.automate (member, 1.0f);
            EXPECT_EQ (thoseOn (plugin, group), Names { member });
        }
    }
}

TEST (HostAutomation, TapEndsFollowingTheHost)
{
    LibraryRig plugin;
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

    plugin.automate ("HoldButton", 1.0f);
    EXPECT_EQ (thoseOn (plugin, both), Names { "OverDubButton" });
}

TEST (HostAutomation, TheLeversReturnEndsTheEffectsButNotOneChosenMeanwhile)
{
    LibraryRig plugin;
    const Names effects { "IsolatorButton", "EchoButton", "OverDubButton" };

    for (const auto effect : effects)
        plugin.automate (effect, 1.0f);

    plugin.automate ("ReleaseLever", 1.0f);
    EXPECT_EQ (thoseOn (plugin, effects), effects);

    plugin.automate ("ReleaseLever", 0.0f);
    EXPECT_EQ (thoseOn (plugin, effects), Names {});

    plugin.automate ("EchoButton", 1.0f);
    plugin.automate ("ReleaseLever", 1.0f);
    plugin.automate ("NoiseButton", 1.0f);
    plugin.automate ("ReleaseLever", 0.0f);
    EXPECT_EQ (thoseOn (plugin, { "EchoButton", "NoiseButton" }), Names { "NoiseButton" });
}

TEST (HostAutomation, NoValueLeavesItsRange)
{
    using Limits = std::numeric_limits<float>;
    LibraryRig plugin;
    const auto sound = noise (0.5f, blocks (4));

    for (const auto value :
         { 2.0f, -1.0f, Limits::max(), Limits::quiet_NaN(), -Limits::infinity(), Limits::infinity() })
    {
        for (int index = 0; index < plugin.record().numParams; ++index)
        {
            SCOPED_TRACE (testing::Message() << value << " to parameter " << index);
            plugin.set (index, value);

            ASSERT_LT (peak (plugin.play (sound)), 10.0f);
            ASSERT_THAT (plugin.get (index), testing::AllOf (testing::Ge (0.0f), testing::Le (1.0f)));
        }
    }
}

TEST (HostAutomation, IsNotEchoedToTheHost)
{
    LibraryRig plugin;
    plugin.automate ("SceneVolume", 0.5f);
    plugin.automate ("EchoButton", 1.0f);

    EXPECT_THAT (plugin.takeAutomation(), testing::IsEmpty());
}
} // namespace
} // namespace tvl::test
