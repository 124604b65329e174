/*
 * Moves the release lever off its rest position 0 and back, and checks which effects are still on
 * afterwards. While the lever is out, the effects keep running, and a button press may change what
 * is to remain rather than what is heard. The return to 0 settles it, from the user's table, the
 * presses made meanwhile and, for overdub, the state of the strip. Several tests call
 * endReleaseChase after moving the lever and before they press buttons or look at the LEDs.
 */
#include "support/ManagerRig.h"

#include <gmock/gmock.h>

namespace tvl::test
{
struct ReleaseShadow : testing::Test, ManagerRig
{
    // Each test starts with one isolate effect and one scene effect running. They are in different
    // groups, so neither switches the other off.
    ReleaseShadow()
    {
        manager.toggleButton (Param::isolator);
        manager.toggleButton (Param::echo);
    }

    // Moves the lever as the panel does; tests of automation use hostWrites instead.
    void lever (int position) { manager.setRawValue (Param::releaseLever, position); }

    // Publishes a customization in which a single table entry is 1: the effects of this family
    // outlive this release. The entry counts only while the user setting is selected.
    void spare (ReleaseEffect effect, ReleaseOption family)
    {
        auto customization = std::make_unique<Customization>();
        customization->table[entryOf (effect, family)] = 1;
        manager.publishCustomization (std::move (customization));
    }
};

TEST_F (ReleaseShadow, TheLeversReturnEndsTheEffectsAndTheHostHearsOfIt)
{
    lever (1);
    lever (3);
    // Both effects are still on, so moving between two positions off rest ends nothing.
    EXPECT_EQ (value (Param::isolator) + value (Param::echo), 2);
    EXPECT_FALSE (manager.isNotReleasing());

    lever (0);
    EXPECT_THAT (hostNotes, testing::IsSupersetOf ({ "IsolatorButton=0", "EchoButton=0" }));
    EXPECT_EQ (value (Param::isolator) + value (Param::echo), 0);
    EXPECT_TRUE (manager.canEditSequencer()) << "with no panel to end its chase";
}

TEST_F (ReleaseShadow, AnAutomatedReturnEndsThemInTheVeryNextBlock)
{
    hostWrites (Param::releaseLever, 2);
    // This block takes up the move to 2, so that the return to 0 falls into a block of its own.
    manager.beginBlock();
    hostWrites (Param::releaseLever, 0);

    const auto block = manager.beginBlock();
    EXPECT_TRUE (block.blockOffFlags.contains (Param::releaseLever));
    // selectedIn gives 0 when no member of the group is on, otherwise the member's offset plus 1.
    EXPECT_EQ (block.selectedIn (isolateButtons) + block.selectedIn (sceneButtons), 0);
    EXPECT_EQ (block.forcedTriggerMode, ForcedTrigger::allTracks);
}

TEST_F (ReleaseShadow, OnlyTheUsersTargetsForTheSelectedReleaseSpareAnEffect)
{
    spare (ReleaseEffect::backSpin, ReleaseOption::sceneTarget);

    // The first row matches the published entry and spares the echo. The second has another
    // release and the third another setting, so both lose it. The isolator goes in each row, as
    // the entry covers the scene family alone.
    for (auto [setting, release, survives] : { std::tuple { Param::userSwitch, Param::backSpinSwitch, 1 },
                                               std::tuple { Param::userSwitch, Param::echoSwitch, 0 },
                                               std::tuple { Param::defaultSwitch, Param::backSpinSwitch, 0 } })
    {
        // Switches on again what the previous row ended, and chooses the setting and the release
        // before the lever moves.
        for (auto id : { Param::isolator, Param::echo, setting, release })
            hostWrites (id, 1);

        lever (1);
        lever (0);
        EXPECT_EQ (value (Param::echo), survives);
        EXPECT_EQ (value (Param::isolator), 0);
    }
}

TEST_F (ReleaseShadow, AnEffectChosenDuringTheReleaseStartsAtOnceAndStays)
{
    lever (1);
    manager.endReleaseChase();

    // Noise takes the place of echo, as both are in the scene group, and the next block must
    // already have it.
    manager.toggleButton (Param::noise);
    EXPECT_EQ (manager.beginBlock().selectedIn (sceneButtons), sceneButtons.offsetOf (Param::noise) + 1);
    EXPECT_EQ (leds.at (Param::noise), LedState::lit);

    // The running one shows as off, so a click on it means that it is to stay.
    manager.toggleButton (Param::isolator);

    lever (0);
    // Nothing is spared by a table here; both stay because they were pressed during the release.
    EXPECT_EQ (value (Param::noise) + value (Param::isolator), 2);
}

TEST_F (ReleaseShadow, AnEffectSwitchedOffDuringTheReleaseRunsUntilTheLeverReturns)
{
    spare (ReleaseEffect::echo, ReleaseOption::isolateTarget);
    manager.pressButton (Param::userSwitch);
    lever (1);
    manager.endReleaseChase();

    manager.toggleButton (Param::isolator);
    // The value stays 1 because the effect is still heard. Its dim LED is the sign that it will
    // not come back.
    EXPECT_EQ (value (Param::isolator), 1);
    EXPECT_EQ (leds.at (Param::isolator), LedState::dim);

    lever (0);
    EXPECT_EQ (value (Param::isolator), 0);
}

TEST_F (ReleaseShadow, AnEffectChosenDuringOneReleaseKeepsItsMarkUntilASwitchOffUsesIt)
{
    spare (ReleaseEffect::echo, ReleaseOption::sceneTarget);
    manager.pressButton (Param::userSwitch);
    lever (1);
    // Switches noise on in place of echo, and so gives it the mark that this test follows.
    manager.toggleButton (Param::noise);
    lever (0);
    ASSERT_EQ (value (Param::noise), 1);

    // The choice in the first release marked it, and the mark outlives that release.
    lever (1);
    manager.toggleButton (Param::noise);
    EXPECT_EQ (value (Param::noise), 0);

    // Used up: the next switch-off only changes what comes back with the lever.
    manager.toggleButton (Param::noise);
    manager.toggleButton (Param::noise);
    EXPECT_EQ (value (Param::noise), 1);

    lever (0);
    EXPECT_EQ (value (Param::noise), 0);
}

TEST_F (ReleaseShadow, OverDubStartedWhileKzoneIsBeingReleasedShowsOnlyOnItsLed)
{
    lever (1);
    manager.endReleaseChase();
    manager.toggleButton (Param::overDub);

    EXPECT_EQ (value (Param::overDub), 1);
    EXPECT_EQ (leds.at (Param::overDub), LedState::lit);
    // The value and the LED have changed, but the panel's button has been told nothing.
    EXPECT_FALSE (shown.contains (Param::overDub));
}

TEST_F (ReleaseShadow, OverDubEndsWithTheReleaseOnlyIfKzoneFeedsItAndNoFingerIsOnTheStrip)
{
    // Each row holds the strip, the finger and whether overdub survives. It ends only with the
    // strip on and no finger, as in the first row.
    for (auto [kzone, touch, survives] : { std::tuple { 1, 0, 0 }, std::tuple { 0, 0, 1 }, std::tuple { 1, 1, 1 } })
    {
        hostWrites (Param::overDub, 1);
        hostWrites (Param::kzone, kzone);
        // The touch goes in as the panel's, since a stopped host's write to it would be ignored.
        manager.setRawValue (Param::kzoneTouch, touch);

        lever (1);
        lever (0);
        EXPECT_EQ (value (Param::overDub), survives);

        // Now the conditions that ended overdub in the first row are set up for each row, with the
        // lever still at 0. Writing 0 again is no return, so the result must not change.
        manager.beginBlock();
        hostWrites (Param::kzone, 1);
        manager.setRawValue (Param::kzoneTouch, 0);
        lever (0);
        EXPECT_EQ (value (Param::overDub), survives) << "a lever that is at rest already ends nothing";
    }
}
} // namespace tvl::test
