/*
 * Pins down what a host learns about the loaded plug-in: its names, numbers, flags, channels and
 * parameters. The tests ask through the dispatcher, as a host does, or read the record that the
 * plug-in hands over. Hosts and saved projects may rely on these values, so a changed expectation
 * here can reach existing projects.
 */
#include "LibraryRig.h"

namespace tvl::test
{
namespace
{
// Saved projects find their automation by this order.
constexpr auto parametersAtStart =
    "OutputVolume 0%, QuantizeButton ON, AutoButton ON, TapButton OFF, NudgePlusButton OFF, NudgeMinusButton OFF, "
    "InputButton ON, KzoneButton ON, IsoLowVolume 50%, IsoMidVolume 50%, IsoHiVolume 50%, IsolatorButton OFF, "
    "CutAddButton OFF, TransRollButton OFF, GateDriveButton OFF, BankShiftButton OFF, RollButton OFF, KickButton OFF, "
    "SnareButton OFF, ClapButton OFF, HihatButton OFF, OverDubButton OFF, HoldButton OFF, KzoneLevelVolume 50%, "
    "PitchVolume 50%, KzonePosition 0%, KzoneTouch OFF, SceneVolume 0%, Sub1Volume 50%, Sub2Volume 0%, "
    "BpfEchoButton OFF, EchoButton OFF, NoiseButton OFF, SpiralUpButton OFF, ReverbUpButton OFF, HpfEchoButton OFF, "
    "LpfEchoButton OFF, CrushEchoButton OFF, SpiralDownButton OFF, ReverbDownButton OFF, VinylBrakeSwitch OFF, "
    "EchoSwitch ON, BackSpinSwitch OFF, ReleaseLever 0%, DefaultSwitch ON, UserSwitch OFF, BankLed1Button OFF, "
    "BankLed2Button OFF, BankLed3Button OFF, BankLed4Button OFF, DeleteButton OFF, MuteButton OFF, ";

TEST (Library, TellsTheHostWhoItIs)
{
    const LibraryRig plugin;
    const auto& record = plugin.record();

    EXPECT_EQ (plugin.text (effGetEffectName), "TVL-7742 Plug-in");
    EXPECT_EQ (plugin.text (effGetVendorString), "Quorvel Corporation");
    EXPECT_EQ (record.uniqueID, 0x36337730);
    EXPECT_EQ (record.version, 0x20101);
    EXPECT_EQ (plugin.dispatch (effGetVstVersion), 2400);
    EXPECT_EQ (plugin.dispatch (effGetPlugCategory), kPlugCategEffect);
    EXPECT_EQ (plugin.dispatch (effGetTailSize), 0);
    EXPECT_EQ (record.numPrograms, 1);
    EXPECT_EQ (plugin.text (effGetProgramName), "");

    // No more than these: a host that read "no sound in stop" would stop calling us, and the drums, the pads and the
    // tails that sound from silence would be cut off.
    EXPECT_EQ (record.flags, effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks);

    // An answer of -1 is a firm no, while 0 would mean that the plug-in does not know. The strings
    // are not const because dispatch needs a pointer to writable data.
    for (std::string midi : { "receiveVstMidiEvent", "sendVstMidiEvent" })
        EXPECT_EQ (plugin.dispatch (effCanDo, 0, 0, midi.data()), -1) << midi;
}

TEST (Library, OffersOneStereoPairEachWayAndNoMore)
{
    LibraryRig plugin;
    EXPECT_EQ (plugin.record().numInputs, 2);
    EXPECT_EQ (plugin.record().numOutputs, 2);

    // A number, not FST's names: those stand for nothing unless the build has mended them.
    constexpr int activeAndStartsAPair = 3;

    for (const auto opcode : { effGetInputProperties, effGetOutputProperties })
    {
        // Starting from zeros, a flag can be set only by the plug-in's answer. The mask below lets
        // other flags pass.
        VstPinProperties pin {};
        ASSERT_EQ (plugin.dispatch (opcode, 0, 0, &pin), 1);
        EXPECT_EQ (pin.flags & activeAndStartsAPair, activeAndStartsAPair);
    }

    EXPECT_ANY_THROW (plugin.resume ({ .numChannels = 6 }));
}

TEST (Library, ListsItsFiftyTwoParametersWithTheirTexts)
{
    LibraryRig plugin;
    ASSERT_EQ (plugin.record().numParams, 52);
    std::string listing;

    // Each entry ends in a comma and a space, the last one too, so the expected text ends in the
    // same way. The listing must come before any parameter is set, since it shows the opening
    // values.
    for (int index = 0; index < plugin.record().numParams; ++index)
    {
        listing += plugin.text (effGetParamName, index) + ' ' + plugin.text (effGetParamDisplay, index) + ", ";
        EXPECT_EQ (plugin.dispatch (effCanBeAutomated, index), 1) << index;
    }

    EXPECT_EQ (listing, parametersAtStart);

    plugin.set ("ReleaseLever", 0.7f);
    // The display is not simply the value as a percentage: 0.7 reads as 66%, not 70%.
    EXPECT_EQ (plugin.text (effGetParamDisplay, plugin.indexOf ("ReleaseLever")), "66%");
}
} // namespace
} // namespace tvl::test
