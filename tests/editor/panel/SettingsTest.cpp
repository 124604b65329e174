/*
 * Checks the panel's layout, the settings sheet with its preview of body colours, and the link to
 * a simulated hardware unit. Colours are judged by comparing a snapshot of the editor with the
 * skin's picture. In the link tests nothing arrives by itself: settleAll() first lets the unit and
 * the link exchange their messages and then lets the panel follow.
 */
#include "EditorRig.h"

#include "panel/SkinBuilder.h"
#include "skin/PanelLayout.h"
#include "skin/SkinImages.h"
#include "support/SimulatedUnit.h"
#include "widgets/WidgetImageSelector.h"

#include <array>

namespace tvl::test
{
namespace
{
struct Settings : testing::Test, EditorRig
{
    WidgetSettingWindow& sheet() const { return controls().get<WidgetSettingWindow> (Control::settingsWindow); }

    // Opens the sheet and makes both choices but leaves it open, so the caller decides how to
    // leave it. The colour box reports a new text asynchronously, so the preview appears only
    // after settle().
    void choose (const juce::String& colour, juce::ToggleButton& plugAndPlay)
    {
        click (Control::settingsButton);
        click (plugAndPlay);
        sheet().bodyColourBox.setText (colour);
        settle();
    }

    /** Whether bare parts of the chassis and of the toolbar are painted from this picture. */
    bool shows (BodyColour skin, std::string_view background = backgroundPicture) const
    {
        // The picture is compared at the same coordinates as the editor, along one row of the
        // chassis and one of the toolbar. A single different pixel is enough to fail.
        const auto painted = snapshot (*editor), picture = loadSkinImage (skin, background);

        for (int x = 200; x < 600; ++x)
            for (int y : { 41, 545 })
                if (painted.getPixelAt (x, y) != picture.getPixelAt (x, y))
                    return false;

        return true;
    }
};

struct PluggedUnit
{
    PluggedUnit()
    {
        // Stops the regular look at the ports, so that a change of the plugged unit is noticed
        // only when a test calls timerCallback() itself.
        midi->stopTimer();
        unit.bodyColour = 3;
        unit.plug ("TVL-7742");
    }

    SimulatedUnit unit;
    juce::SharedResourcePointer<TvlMidi> midi;
};

// The order of the bases matters: the unit is plugged in before the editor's rig is built, and it
// outlives the rig.
struct LinkKey : PluggedUnit, Settings
{
    LinkKey() { settleAll(); }

    void settleAll()
    {
        settleLink();
        settle();
    }

    juce::Button& key() const { return controls().get<juce::Button> (Control::linkButton); }
    bool lampIsLit() const
    {
        return controls().get<WidgetImageSelector> (Control::connectLamp).getSelectedIndex() == 1;
    }
};
} // namespace

TEST_F (Settings, EveryControlStandsAtItsPlaceInChildOrder)
{
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (1016, 566));
    // Has to hold before the loop, which fetches a child by index for each row of the layout.
    ASSERT_EQ (editor->getNumChildComponents(), 82);

    for (int index = 0; const auto& row : panelLayout)
    {
        const auto& child = *editor->getChildComponent (index++);
        EXPECT_EQ (child.getName().toStdString(), row.name);
        EXPECT_EQ ((PixelBounds { child.getX(), child.getY(), child.getWidth(), child.getHeight() }), row.bounds);
    }
}

TEST_F (Settings, OnlyOkStoresAndEveryOtherWayOutUndoesThePreview)
{
    // Cancel, a second click on the settings key, and a click on a bare part of the toolbar
    // outside the sheet.
    const auto waysOut = std::to_array<std::function<void()>> ({ [this] { click (sheet().cancelButton); },
                                                                 [this] { click (Control::settingsButton); },
                                                                 [this] {
                                                                     window->click (*editor, { 250, 545 });
                                                                 } });

    for (const auto& leave : waysOut)
    {
        choose ("White", sheet().plugAndPlayOffButton);
        EXPECT_TRUE (shows (BodyColour::white));

        leave();
        EXPECT_FALSE (sheet().isVisible());
        // With no unit to name a colour, the automatic setting falls back to black.
        EXPECT_TRUE (shows (BodyColour::black));
        EXPECT_EQ (manager.bodyColourSetting, BodyColour::automatic);
        EXPECT_TRUE (manager.link.isPlugAndPlay());
    }

    choose ("Platinum", sheet().plugAndPlayOffButton);
    click (sheet().okButton);
    EXPECT_FALSE (sheet().isVisible());
    EXPECT_FALSE (manager.link.isPlugAndPlay());

    // A new editor has to show the stored choice, both on the panel and in the sheet.
    openEditor();
    click (Control::settingsButton);
    EXPECT_TRUE (shows (BodyColour::platinum));
    EXPECT_EQ (sheet().bodyColourBox.getText(), "Platinum");
    EXPECT_TRUE (sheet().plugAndPlayOffButton.getToggleState());
}

TEST_F (Settings, AutoPreviewsTheUnitsColourAndBlackForAColourThatTheUnitNeverNamed)
{
    // With black as the stored setting, Cancel has to bring black back whatever colour the unit
    // has.
    manager.bodyColourSetting = BodyColour::black;
    // Automatic as the unit's own colour stands for one that it has not named.
    const auto fromUnitToSkin =
        std::to_array<std::pair<BodyColour, BodyColour>> ({ { BodyColour::white, BodyColour::white },
                                                            { BodyColour::platinum, BodyColour::platinum },
                                                            { BodyColour::automatic, BodyColour::black } });

    for (auto [unitColour, skin] : fromUnitToSkin)
    {
        manager.link.unitBodyColour = unitColour;
        click (Control::settingsButton);
        sheet().bodyColourBox.setText ("Auto");
        settle();
        EXPECT_TRUE (shows (skin));
        EXPECT_EQ (controls().appliedBodyColour, skin);

        click (sheet().cancelButton);
        EXPECT_TRUE (shows (BodyColour::black));
        EXPECT_EQ (manager.bodyColourSetting, BodyColour::black);
    }
}

TEST_F (Settings, ANewSkinKeepsTheStateAndColoursThePads)
{
    click (Param::noise);
    click (Param::clap);
    choose ("Platinum", sheet().plugAndPlayOnButton);
    click (sheet().okButton);

    // Quantize is lit as at the start, the noise effect blinks and the clap, fourth of the tracks,
    // is still chosen, so the new skin has changed no state.
    EXPECT_EQ (light (Param::quantize) + light (Param::noise) + lights (trackButtons), "L*---L-");
    EXPECT_EQ (textsOf ({ Control::sub1ParaLabel, Control::releaseLabel }), (Texts { "NOISE GAIN", "ECHO" }));
    EXPECT_EQ (controls().key (Param::clap).getLabel()->findColour (juce::Label::textColourId).getARGB(), 0xff60bdff);
}

TEST_F (Settings, AProjectBringsItsColourToAnOpenEditor)
{
    juce::MemoryBlock project;
    ProcessorRig other;
    other.manager.bodyColourSetting = BodyColour::white;
    other.processor->getStateInformation (project);

    // The project is restored while the editor is open, so the panel has to change its skin
    // without being built anew.
    processor->setStateInformation (project.getData(), static_cast<int> (project.getSize()));
    settle();
    EXPECT_TRUE (shows (BodyColour::white));
}

TEST (InfoText, NamesTheFormatOnlyForItsKindsOfFile)
{
    const auto linesFor = [] (const char* path)
    { return juce::StringArray::fromLines (infoTextFor (juce::File (path))); };

    // The extension counts whatever its case, and only at the end of the name, so "/a.dll.so" is
    // no DLL. JUCE gives an empty string for an index past the end, so the last check also passes
    // if there is no third line.
    EXPECT_EQ (linesFor ("/a.DLL")[0], "TVL-7742 Plug-in Ver.2.1.1");
    EXPECT_TRUE (linesFor ("/a.DLL")[2].startsWith ("VST Plug-In Technology"));
    EXPECT_EQ (linesFor ("/a.dll.so")[2], "");
}

TEST_F (LinkKey, ClaimsAndGivesUpTheUnitWhoseColourThePanelWears)
{
    EXPECT_TRUE (lampIsLit() && key().isEnabled() && key().getToggleState());
    EXPECT_TRUE (shows (BodyColour::platinum, linkBackgroundPicture));

    // Giving up the unit takes away the link picture but not the colour, because the unit is still
    // plugged in.
    click (key());
    EXPECT_EQ (manager.link.getSessionState(), SessionState::none);
    EXPECT_TRUE (shows (BodyColour::platinum));
    EXPECT_FALSE (shows (BodyColour::platinum, linkBackgroundPicture));

    click (key());
    manager.link.sendOwnerQuery();
    settleAll();
    EXPECT_EQ (manager.link.getSessionState(), SessionState::owner);

    // A second instance takes the unit over. The first learns of it from the answer to its query:
    // its key goes out, but the lamp stays lit since the unit is still there.
    const ProcessorRig rival;
    settleAll();
    manager.link.sendOwnerQuery();
    settleAll();
    EXPECT_FALSE (key().getToggleState());
    EXPECT_TRUE (lampIsLit());
}

TEST_F (LinkKey, AClaimLightsItOnlyUntilTheUnitNamesAnotherOwner)
{
    // Gives the unit up and claims it again. The link is not settled in between, so the claim is
    // still unanswered.
    click (key());
    click (key());
    ASSERT_EQ (manager.link.getSessionState(), SessionState::claiming);
    EXPECT_TRUE (key().getToggleState()) << "the click shows at once";

    // News of an earlier session reaches the panel after a new claim has gone out, so it does not name this one.
    manager.link.endClaim();
    manager.link.claimDevice (true);
    settle();
    EXPECT_FALSE (key().getToggleState());
    EXPECT_FALSE (shows (BodyColour::platinum, linkBackgroundPicture));

    manager.link.sendStatusRequest();
    settleAll();
    EXPECT_EQ (manager.link.getSessionState(), SessionState::claiming);
    EXPECT_FALSE (key().getToggleState()) << "nor does a word from the unit that is not about its owner";

    // Only the answer about the owner confirms the claim and brings the key's light and the link
    // picture back.
    manager.link.sendOwnerQuery();
    settleAll();
    EXPECT_TRUE (key().getToggleState());
    EXPECT_TRUE (shows (BodyColour::platinum, linkBackgroundPicture));
}

TEST_F (LinkKey, GoesDarkWithoutPlugAndPlayOrWithoutTheUnit)
{
    choose ("Black", sheet().plugAndPlayOffButton);
    click (sheet().okButton);
    EXPECT_FALSE (lampIsLit() || key().isEnabled() || key().getToggleState());

    choose ("Black", sheet().plugAndPlayOnButton);
    click (sheet().okButton);
    settleAll();
    EXPECT_TRUE (lampIsLit() && key().isEnabled());
    EXPECT_TRUE (shows (BodyColour::black)) << "A chosen colour holds against the unit's";

    unit.unplug();
    // The timer is stopped, so the loss of the unit is looked for by hand.
    midi->timerCallback();
    settleAll();
    EXPECT_FALSE (lampIsLit() || key().isEnabled());
}

TEST_F (LinkKey, OpeningStartsToResendWithoutWaitingAndDropsThePickups)
{
    constexpr std::uint8_t isoLowNumber = 0x19;
    // A MIDI control change on the first channel, with value 64, as if the knob on the unit had
    // been turned. It marks the control as picked up, which opening the editor has to undo.
    unit.send ({ 0xb0, isoLowNumber, 64 });
    settleAll();
    ASSERT_TRUE (manager.controls()[Param::isoLow].pickedUp);

    closeEditor();
    manager.link.claimDevice (false);
    settleAll();
    // Empties what the unit has received so far, so that the checks at the end see only what the
    // opening sends.
    unit.takeControls();
    unit.take (SimulatedUnit::Command::status);

    manager.link.claimDevice (true);
    openEditor();
    settleAll();
    EXPECT_FALSE (manager.controls()[Param::isoLow].pickedUp);
    // Exactly one status request: the opening asks at once, and does not ask twice.
    EXPECT_THAT (unit.take (SimulatedUnit::Command::status), testing::SizeIs (1));
    EXPECT_THAT (unit.takeControls(), testing::Not (testing::IsEmpty()));
}
} // namespace tvl::test
