/*
 * Plays mouse gestures on an open plug-in panel and compares the host's notes, the parameter
 * values and what the panel shows; then it goes the other way, with values written as a host
 * writes them. Notes pile up in the rig until a test takes them, so a test that matches an exact
 * list first drops what its own preparation caused. Input reaches the panel in steps: a helper or
 * the window acts, settle() lets the panel catch up, and only then is the result read. Many tables
 * run their rows on one panel, so a row may start from the state that the row before it left.
 */
#include "EditorRig.h"

#include "widgets/WidgetLevelMeter.h"
#include "widgets/WidgetSceneLedOpacity.h"

#include <array>

namespace tvl::test
{
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
struct Mouse : testing::Test, EditorRig
{
    // The name must be that of a direct child of the editor, because the result of the search is
    // dereferenced as it stands: once for the iterator and once for the pointer it yields.
    juce::Component& named (const char* name) const
    {
        return **std::ranges::find (editor->getChildren(), juce::String (name), &juce::Component::getName);
    }

    /** The host's notes without the begins and ends. */
    Texts takeWrites()
    {
        // Only a write carries an equals sign, so "PitchVolume=255" stays while "begin
        // PitchVolume" and "end PitchVolume" go.
        auto notes = takeHostNotes();
        std::erase_if (notes, [] (const auto& note) { return note.find ('=') == note.npos; });
        return notes;
    }
};

using Automation = Mouse;

/** A component's name, and the host's name for its parameter. */
using Names = std::pair<const char*, std::string>;
} // namespace

TEST_F (Mouse, EachLatchingKeyTogglesItsOwnParameter)
{
    // The expected value tells the state before the click: the first four keys are on when the
    // panel opens and so write 0, the others write 1. The order matters too, since "4BeatButton"
    // switches OverDub on before Delete and Mute are tried, which do not answer without it. The
    // component's name and the host's name often differ.
    const auto keys = std::to_array<Names> ({ { "BeatFollowingButton", "QuantizeButton=0" },
                                              { "AutoButton", "AutoButton=0" },
                                              { "InputButton", "InputButton=0" },
                                              { "K-ZONEButton", "KzoneButton=0" },
                                              { "IsolatorButton", "IsolatorButton=1" },
                                              { "Shave/AddButton", "CutAddButton=1" },
                                              { "Trans/RollButton", "TransRollButton=1" },
                                              { "Gate/CompButton", "GateDriveButton=1" },
                                              { "BpfEchoButton", "BpfEchoButton=1" },
                                              { "JetEchoButton", "EchoButton=1" },
                                              { "NoiseButton", "NoiseButton=1" },
                                              { "SpiralUpButton", "SpiralUpButton=1" },
                                              { "ReverbUpButton", "ReverbUpButton=1" },
                                              { "HpfEchoButton", "HpfEchoButton=1" },
                                              { "LpfEchoButton", "LpfEchoButton=1" },
                                              { "CrushEchoButton", "CrushEchoButton=1" },
                                              { "SpiralDownButton", "SpiralDownButton=1" },
                                              { "ReverbDownButton", "ReverbDownButton=1" },
                                              { "HoldButton", "HoldButton=1" },
                                              { "4BeatButton", "OverDubButton=1" },
                                              { "DeleteButton", "DeleteButton=1" },
                                              { "MuteButton", "MuteButton=1" } });

    for (const auto& [name, write] : keys)
    {
        click (named (name));
        // Contains, not ElementsAre, because a click may bring other writes along, as when a new
        // effect puts out the one before it.
        EXPECT_THAT (takeWrites(), testing::Contains (write)) << name;
    }

    // Four characters for the isolate keys and ten for the scene keys. Every one of them was
    // switched on in turn, yet just the last of each group still blinks, so the keys of a group
    // exclude each other.
    EXPECT_EQ (lights (isolateButtons) + lights (sceneButtons), "---*---------*");
    // Quantize went off and OverDub on. Of the two edit keys Mute is lit and Delete dark, because
    // the later click replaced the earlier one.
    EXPECT_EQ (light (Param::quantize) + light (Param::overDub) + lights (editButtons), "-L-L");

    // A second click on the lit key switches it off. With no other effect to put out, the whole
    // exchange is one begin, one write and one end.
    click (Param::reverbDown);
    EXPECT_THAT (takeHostNotes(), ElementsAre ("begin ReverbDownButton", "ReverbDownButton=0", "end ReverbDownButton"));
    EXPECT_EQ (lights (sceneButtons), "----------");
}

TEST_F (Mouse, DeleteAndMuteAnswerOnlyDuringOverDubAndABankOnlyIfItHasSamples)
{
    // Only bank 2 gets a sample and OverDub stays off, so of the five clicks below just the one on
    // bank 2 may write.
    load (bankOf (2, { "a.wav" }), { "a.wav" });
    takeWrites();

    for (auto id : { Param::deleteButton, Param::muteButton, Param::bank1, Param::bank2, Param::bank3 })
        click (id);

    EXPECT_THAT (takeWrites(), ElementsAre ("BankLed2Button=1"));
}

TEST_F (Mouse, TheQuickestClickOnAMomentaryKeyIsOnePressAndOneRelease)
{
    // The automatic tempo is on when the panel opens, so this click switches it off before the tap
    // key gets its turn. The write that it causes is dropped on the next line.
    click (Param::autoTempo);
    takeWrites();

    for (const auto& [name, parameter] :
         { Names { "TapButton", "TapButton" }, Names { "BankButton", "BankShiftButton" },
           Names { "RollButton", "RollButton" }, Names { "KickButton", "KickButton" },
           Names { "SnareButton", "SnareButton" }, Names { "ClapButton", "ClapButton" },
           Names { "HihatButton", "HihatButton" } })
    {
        click (named (name));
        // Leaving the key and coming back with no button held must add nothing: the match below
        // allows exactly one 1 and one 0 for the click and these moves together.
        window->moveAway();
        window->moveTo (named (name), { 12, 12 });
        EXPECT_THAT (takeWrites(), ElementsAre (parameter + "=1", parameter + "=0"));
    }
}

TEST_F (Mouse, TheRockerNudgesTowardsThePressedHalf)
{
    // The number is the place of the press across the key. 0.8 lies in the right half and gives
    // NudgePlus, 0.2 in the left half and gives NudgeMinus; the percentage shows while the key is
    // held.
    press (controls().nudgeRocker(), 0.8f);
    EXPECT_TRUE (controls().get (Control::nudgePercent).isVisible());
    release();
    press (controls().nudgeRocker(), 0.2f);
    release();

    EXPECT_THAT (takeWrites(),
                 ElementsAre ("NudgePlusButton=1", "NudgePlusButton=0", "NudgeMinusButton=1", "NudgeMinusButton=0"));
}

TEST_F (Mouse, ADragOfAKnobIsOneGestureAndADoubleClickTakesItHome)
{
    // The number in each row is the value that a double click returns to, 0 for the scene volume
    // and for Sub 2 and 128 for the others.
    const auto dials =
        std::to_array<std::tuple<const char*, Param, int>> ({ { "IsolateLowRotary", Param::isoLow, 128 },
                                                              { "IsolateMidRotary", Param::isoMid, 128 },
                                                              { "IsolateHiRotary", Param::isoHi, 128 },
                                                              { "SceneRotary", Param::sceneVolume, 0 },
                                                              { "K-ZONELevelRotary", Param::kzoneLevel, 128 },
                                                              { "PitchRotary", Param::pitch, 128 },
                                                              { "Sub1Rotary", Param::sub1, 128 },
                                                              { "Sub2Rotary", Param::sub2, 0 } });

    for (const auto& [name, id, home] : dials)
    {
        const std::string parameter = infoOf (id).name;
        const auto write = testing::StartsWith (parameter + "=");
        press (named (name));

        // Two short moves give values that depend on the knob's travel, so they are matched by
        // name alone. The third goes far beyond the end of the travel and must stop at 255.
        // Settling after each move gives each its own write.
        for (int right : { 20, 20, 400 })
        {
            window->dragBy (right, 0);
            settle();
        }

        release();
        // One begin and one end enclose all three writes, so a host records the drag as a single
        // gesture, however many moves it has.
        EXPECT_THAT (takeHostNotes(),
                     ElementsAre ("begin " + parameter, write, write, parameter + "=255", "end " + parameter));

        // The drag has left the knob at 255, so going home is a real change for each row. Of the
        // notes only the last is checked: the gesture must be closed in the end.
        window->doubleClick (named (name));
        EXPECT_EQ (value (id), home) << name;
        EXPECT_EQ (takeHostNotes().back(), "end " + parameter);
    }
}

TEST_F (Mouse, TheSlideSwitchesChooseByPosition)
{
    // Each row holds the switch, the place of the press, the parameter that must become 1, and
    // both captions afterwards. The release switch has three places, left, middle and right, and
    // the setting switch is tried at its two ends. The rows build on each other: the fourth still
    // expects "USER", which the third chose.
    const auto moves = std::to_array<std::tuple<Control, float, Param, const char*, const char*>> (
        { { Control::releaseSwitch, 0.05f, Param::vinylBrakeSwitch, "VINYL BRAKE", "DEFAULT" },
          { Control::releaseSwitch, 0.95f, Param::backSpinSwitch, "BACK SPIN", "DEFAULT" },
          { Control::settingSwitch, 0.95f, Param::userSwitch, "BACK SPIN", "USER" },
          { Control::releaseSwitch, 0.45f, Param::echoSwitch, "ECHO", "USER" },
          { Control::settingSwitch, 0.05f, Param::defaultSwitch, "ECHO", "DEFAULT" } });

    for (const auto& [control, across, chosen, releaseText, settingText] : moves)
    {
        press (controls().get (control), across);
        release();
        EXPECT_EQ (value (chosen), 1);
        EXPECT_THAT (textsOf ({ Control::releaseLabel, Control::settingLabel }),
                     ElementsAre (releaseText, settingText));
    }
}

TEST_F (Mouse, TheLeverNamesItsBeatsAndSpringsBack)
{
    // The second number is the place down the lever's height. A press at 0.7 already pulls it to
    // position 1, and the drag of 100 pixels takes it straight to 3, so the list of writes below
    // has no 2. Letting go writes 0 and empties the label.
    press (controls().lever(), 0.5f, 0.7f);
    EXPECT_THAT (textsOf ({ Control::releaseLeverLabel }), ElementsAre (" 1/1"));

    window->dragBy (0, 100);
    settle();
    EXPECT_THAT (textsOf ({ Control::releaseLeverLabel }), ElementsAre (" 1/4"));

    release();
    EXPECT_THAT (textsOf ({ Control::releaseLeverLabel }), ElementsAre (""));
    EXPECT_THAT (takeWrites(), ElementsAre ("ReleaseLever=1", "ReleaseLever=3", "ReleaseLever=0"));
}

TEST_F (Mouse, TheStripPlaysThePadUnderTheFingerAndOnlyHoldKeepsIt)
{
    // The press lands on position 1 and the drag ends on position 4. On the way in the position is
    // written before the touch, and on the way out it is cleared before the touch ends.
    press (controls().strip(), 0.1f);
    window->dragBy (110, 0);
    settle();
    release();
    EXPECT_THAT (takeWrites(),
                 ElementsAre ("KzonePosition=1", "KzoneTouch=1", "KzonePosition=4", "KzonePosition=0", "KzoneTouch=0"));
    EXPECT_EQ (controls().strip().getPad(), noPad);

    // With Hold on, a finished click leaves its pad playing. The new editor must then show pad 2
    // from the stored state, since it has seen no mouse itself.
    click (Param::hold);
    click (Control::kzoneControl);
    openEditor();
    EXPECT_EQ (value (Param::kzoneDspPosition), 2);
    EXPECT_EQ (controls().strip().getPad(), 2);

    // The second click on Hold switches it off. A position that the host writes then plays no pad,
    // because neither a touch nor Hold stands behind it.
    click (Param::hold);
    hostWrites (Param::kzonePosition, 2);
    openEditor();
    EXPECT_EQ (value (Param::kzoneDspPosition), noPad);
}

TEST_F (Mouse, APadThatTheRecorderHasLitCanStillBePlayed)
{
    click (Param::overDub);
    // The recorder lights pad 2 with no finger on the strip. The press below falls on the same
    // pad, so the strip shows no change of pad, and yet the touch has to reach the sound.
    manager.notifySequencerTracks (StepBits::pad (2), SequencerEvent::stepPlayed);
    settle();
    ASSERT_EQ (controls().strip().getPad(), 2);

    press (controls().strip());
    EXPECT_EQ (value (Param::kzoneDspPosition), 2);
}

TEST_F (Mouse, WhatIsRockedOrDraggedShowsAGrippingHandAndEveryOtherControlAPointingOne)
{
    using Cursor = juce::MouseCursor;
    // A control that lands in neither list shows the pointing hand. One that the mouse cannot meet
    // anywhere is left out altogether.
    Texts gripping, plain;

    // What the mouse finds at the first place where it meets the control, not what is under the control.
    const auto firstHitOn = [this] (juce::Component& control) -> juce::Component*
    {
        const auto area = control.getBounds();

        // Tries every second pixel, row by row from the top left. A child of the control counts as
        // the control, because the mouse finds the innermost component.
        for (int y = area.getY(); y < area.getBottom(); y += 2)
            for (int x = area.getX(); x < area.getRight(); x += 2)
                if (auto* hit = editor->getComponentAt (x, y); hit == &control || control.isParentOf (hit))
                    return hit;

        return nullptr;
    };

    for (auto* control : controls())
    {
        if (auto* hit = firstHitOn (*control))
        {
            // Asks for the cursor of the component that was hit, which may be a child. The look
            // and feel goes up through the parents where a component only inherits its cursor, so
            // this is the cursor that a user sees.
            const auto shown = hit->getLookAndFeel().getMouseCursorFor (*hit);

            if (shown == Cursor (Cursor::DraggingHandCursor))
                gripping.push_back (control->getName().toStdString());
            else if (shown != Cursor (Cursor::PointingHandCursor))
                plain.push_back (control->getName().toStdString());
        }
    }

    EXPECT_THAT (gripping, ElementsAre ("NudgeButton", "KzoneControl", "ReleaseLever"));
    EXPECT_THAT (plain, ElementsAre ("LINK OFF"));
}

TEST_F (Mouse, ClosingTheWindowLetsGoOfWhatIsHeld)
{
    for (auto [control, id] :
         { std::pair { Control::rollButton, Param::roll }, std::pair { Control::nudgeButton, Param::nudgeMinus },
           std::pair { Control::kzoneControl, Param::kzoneTouch },
           std::pair { Control::releaseLever, Param::releaseLever } })
    {
        // One place has to work for all four controls: 0.4 across is in the left half of the
        // rocker and so gives NudgeMinus, and 0.75 down is far enough to pull the lever off its
        // rest position.
        press (controls().get (control), 0.4f, 0.75f);
        // Without this a control that never reacted would pass the check for 0 after closing.
        ASSERT_NE (value (id), 0);
        closeEditor();
        EXPECT_EQ (value (id), 0) << infoOf (id).name;
        EXPECT_EQ (value (Param::kzoneDspPosition), noPad);
        openEditor();
    }

    takeHostNotes();
    // A press without a move writes no value but does open a gesture. Closing the editor has to
    // end it, or the host would go on taking the knob for held.
    press (controls().knob (Param::pitch));
    closeEditor();
    EXPECT_THAT (takeHostNotes(), ElementsAre ("begin PitchVolume", "end PitchVolume"));
}

TEST_F (Automation, MovesTheControlsOfAnOpenOrANewEditorAndIsNotEchoed)
{
    for (auto [id, written] : std::initializer_list<std::pair<Param, int>> { { Param::isoMid, 17 },
                                                                             { Param::sub2, 200 },
                                                                             { Param::input, 0 },
                                                                             { Param::cutAdd, 1 },
                                                                             { Param::lpfEcho, 1 },
                                                                             { Param::clap, 1 },
                                                                             { Param::backSpinSwitch, 1 },
                                                                             { Param::userSwitch, 1 },
                                                                             { Param::hold, 1 },
                                                                             { Param::kzoneTouch, 1 },
                                                                             { Param::kzonePosition, 5 },
                                                                             { Param::nudgePlus, 1 } })
        automate (id, written);

    // Values reach the panel in two steps: the manager hands out its news here, and the widgets
    // follow in settle(). Between the two the knob still shows its home value.
    manager.deliverPending();
    EXPECT_EQ (controls().knob (Param::isoMid).getValue(), 128) << "Nothing changes inside a notification";
    settle();

    // The first round looks at the editor that was open during the writes, the second at a new one
    // that can only read the stored state.
    for (int opening = 0; opening < 2; ++opening, openEditor())
    {
        EXPECT_EQ (controls().knob (Param::isoMid).getValue(), 17);
        EXPECT_EQ (controls().knob (Param::sub2).getValue(), 200);
        EXPECT_EQ (lights ({ Param::input, Param::kzone }) + lights (isolateButtons), "-L-*--");
        // Ten scene keys, with the seventh on, and then five track keys, with the fourth on for
        // the clap.
        EXPECT_EQ (lights (sceneButtons) + lights (trackButtons), "------*------L-");
        EXPECT_EQ (controls().slideSwitch (Control::releaseSwitch).getPosition(), 2);
        EXPECT_EQ (controls().slideSwitch (Control::settingSwitch).getPosition(), 1);
        // The host counts positions from 1 and keeps 0 for none, while the strip counts pads from
        // 0, so position 5 is pad 4.
        EXPECT_EQ (controls().strip().getPad(), 4);
        EXPECT_TRUE (controls().strip().getFlags().touched && controls().strip().getFlags().holdOn);
        EXPECT_EQ (controls().nudgeRocker().getPressedSide(), WidgetSeesawButton::Side::right);
        // Showing an automated value must not write it back, or the panel would contend with the
        // host's automation.
        EXPECT_THAT (takeHostNotes(), IsEmpty());
    }
}

TEST_F (Automation, TheRockerStaysDownUntilBothHalvesAreLetGo)
{
    // Both halves are down after two writes. Letting go of plus hands the rocker to the left side
    // and does not raise it; it comes up only when minus is 0 as well.
    hostWrites (Param::nudgePlus, 1);
    hostWrites (Param::nudgeMinus, 1);
    hostWrites (Param::nudgePlus, 0);
    EXPECT_EQ (controls().nudgeRocker().getPressedSide(), WidgetSeesawButton::Side::left);
    EXPECT_TRUE (controls().nudgeRocker().getToggleState());

    hostWrites (Param::nudgeMinus, 0);
    EXPECT_FALSE (controls().nudgeRocker().getToggleState());
}

TEST_F (Automation, TheSceneLightTakesTheColourOfItsArc)
{
    using enum WidgetSceneLedOpacity::LedState;
    const auto& led = controls().get<WidgetSceneLedOpacity> (Control::sceneLed);

    // The second row switches on another arc while the first effect is still on, so the light has
    // to change colour without going out in between. The level is simply 1 or 0 here.
    for (auto [id, on, colour] : { std::tuple { Param::reverbUp, 1, colourA },
                                   std::tuple { Param::hpfEcho, 1, colourB }, std::tuple { Param::hpfEcho, 0, off } })
    {
        hostWrites (id, on);
        EXPECT_EQ (led.getLedState(), colour);
        EXPECT_EQ (led.getLevel(), on);
    }
}

TEST_F (Automation, TheDigitsShowWhatTheyHaveRoomFor)
{
    EXPECT_EQ (controls().tempoDigits().getValue(), 120);

    // The digits have room for three characters. -99 fits; -100 and 1000 need four and are
    // ignored, which is why the last row still shows -99 and not a value cut to the nearest limit.
    for (auto [sent, shown] : { std::pair { -99, -99 }, std::pair { -100, -99 }, std::pair { 1000, -99 } })
    {
        manager.setDisplayValue (Display::sevenSegments, sent);
        settle();
        EXPECT_EQ (controls().tempoDigits().getValue(), shown);
    }
}

TEST_F (Automation, ASteadyToneKeepsTheMetersUp)
{
    // A tone at -6.02 dBFS lights the segments from -20 to -8 dB. A level reaches the meters about every 300 ms, and
    // a meter falls a segment 180 ms after it last rose, so the tone holds it within a segment, past its peak hold too.
    const Signal tenthOfASecond = constant (0.5f, 4800);
    play (constant (0.5f, 24000));
    settle();

    const auto meters = { &controls().get<WidgetLevelMeter> (Control::inLevelMeter),
                          &controls().get<WidgetLevelMeter> (Control::outLevelMeter) };

    for (auto* meter : meters)
        EXPECT_EQ (meter->getLevel(), 4) << meter->getName();

    // Thirty rounds of a tenth of a second. The sound and the panel's clock move separately, so
    // each round plays 100 ms of tone and then advances the clock by the same time.
    for (int ms = 0; ms < 3000; ms += 100)
    {
        play (tenthOfASecond);
        advance (100);

        // With 300 ms between levels a meter has time for one fall of 180 ms but not for two,
        // which take 360 ms. From 4 it may therefore reach 3, never 2.
        for (auto* meter : meters)
            ASSERT_GE (meter->getLevel(), 3) << meter->getName() << " after " << ms + 100 << " ms";
    }
}

TEST_F (Automation, OnceTheToneStopsTheMetersFallASegmentEvery180Ms)
{
    play (constant (0.5f, 24000));
    play (silence (24000));
    settle();

    // The times add up: at 179 ms nothing has fallen, at 180 ms the level is 3, at 540 ms two more
    // segments are gone and it is 1, and at 720 ms it is 0.
    for (auto [ms, level] : { std::pair { 179, 4 }, std::pair { 1, 3 }, std::pair { 360, 1 }, std::pair { 180, 0 } })
    {
        advance (ms);
        EXPECT_EQ (controls().get<WidgetLevelMeter> (Control::inLevelMeter).getLevel(), level);
        EXPECT_EQ (controls().get<WidgetLevelMeter> (Control::outLevelMeter).getLevel(), level);
    }
}
} // namespace tvl::test
