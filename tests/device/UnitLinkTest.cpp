/*
 * Tests how plug-in instances and the unit keep each other up to date, through the real link and a
 * simulated unit. PluggedUnit provides the unit and plays messages from it, and ManagerRig
 * supplies an instance whose clock moves only when a test advances it. Messages need settleLink()
 * to arrive, while timed work such as resending, repeating and tempo display needs advance(), so
 * many tests alternate the two. The first tests use one instance that owns the unit, later ones a
 * saved project, two rival instances, and threads that run against a flood of messages.
 */
#include "processor/Tvl7742pluginAudioProcessor.h"
#include "support/ManagerRig.h"
#include "support/MessageLoop.h"
#include "support/SimulatedUnit.h"

#include <gmock/gmock.h>

#include <thread>

namespace tvl::test
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Command = SimulatedUnit::Command;

namespace
{
/** The unit's messages on channel 5. */
constexpr std::uint8_t control = 0xb4, note = 0x94;
constexpr std::uint8_t tapNumber = 0x14, nudgePlusNumber = 0x16, isoLowNumber = 0x19, quantizeNumber = 0x0e;

// As a base class it is built before the instances and destroyed after them, so they find the unit
// plugged in when they start and can still say goodbye to it when they end.
struct PluggedUnit
{
    PluggedUnit()
    {
        // Supervision then runs only where a test calls supervise() itself.
        link->stopTimer();
        unit.plug ("TVL-7742");
    }

    void play (std::initializer_list<Bytes> messages)
    {
        for (const auto& message : messages)
            unit.send (message);

        // All the messages go out before the wait, so they arrive as one burst.
        settleLink();
    }

    std::vector<Bytes> heardByUnit()
    {
        settleLink();
        // Taking the messages also removes them. Tests call this without looking at the result
        // when they want to start from an empty list.
        return unit.takeControls();
    }

    /** Lets an owner query go out and come back, and whatever resending that starts run to its end. */
    static void askWhoOwns (ManagerRig& instance)
    {
        settleLink();
        // 1500 ms are enough for the query to go out. The reply needs another settling, and 700 ms
        // cover the resending, which ends with the tempo 660 ms after the reply.
        instance.advance (1500);
        settleLink();
        instance.advance (700);
        settleLink();
    }

    SimulatedUnit unit;
    juce::SharedResourcePointer<TvlMidi> link;
};
} // namespace

/** An instance that has claimed the unit and learned its channel. */
struct Unit : testing::Test, PluggedUnit, ManagerRig
{
    // Any message on channel 5 teaches the instance the channel. This one has a number that none
    // of the tables below use, so it moves no control.
    Unit() { play ({ { control, 0x01, 0 } }); }

    SessionState session() const { return manager.link.getSessionState(); }
};

TEST_F (Unit, EveryButtonTravelsBothWaysAndIsNotEchoed)
{
    // One row maps a run of parameters to consecutive numbers. In the row from bpfEcho to noise,
    // echo stands one place after the first, so its number is 0x3d + 1 = 0x3e.
    struct Row
    {
        ParamRange buttons;
        std::uint8_t status, firstNumber;
    };

    using enum Param;

    for (auto [buttons, status, firstNumber] :
         { Row { { quantize, autoTempo }, control, 0x0e }, Row { { tap, tap }, control, 0x14 },
           Row { { nudgeMinus, nudgeMinus }, control, 0x15 }, Row { { nudgePlus, nudgePlus }, control, 0x16 },
           Row { { input, kzone }, control, 0x17 }, Row { isolateButtons, control, 0x1c },
           Row { { bankShift, bankShift }, control, 0x23 }, Row { { overDub, hold }, control, 0x34 },
           Row { { roll, roll }, control, 0x29 }, Row { padButtons, control, 0x2c },
           Row { { kzoneTouch, kzoneTouch }, control, 0x39 }, Row { { bpfEcho, noise }, control, 0x3d },
           Row { { spiralUp, spiralDown }, control, 0x55 }, Row { { reverbDown, reverbDown }, control, 0x66 },
           Row { bankButtons, note, 0x40 }, Row { editButtons, note, 0x44 } })
    {
        for (auto id : buttons)
        {
            SCOPED_TRACE (infoOf (id).name);
            const auto number = static_cast<std::uint8_t> (firstNumber + buttons.offsetOf (id));
            const Bytes on { status, number, 127 }, off { status, number, 0 };

            // Pressing twice shows that the button follows the unit's state rather than toggling
            // at each message.
            play ({ on, off, on });
            EXPECT_EQ (value (id), 1);
            play ({ off });
            EXPECT_EQ (value (id), 0);
            EXPECT_THAT (unit.takeControls(), IsEmpty());

            tapKey (id);
            // The edit buttons are the exception: the unit can press them here, but it is not told
            // when they are pressed on the panel.
            EXPECT_EQ (heardByUnit(), (editButtons.contains (id) ? std::vector<Bytes> {} : std::vector { on, off }));
        }
    }
}

TEST_F (Unit, EveryKnobTravelsBothWaysAndABurstIsOneGestureWithNoEcho)
{
    using enum Param;

    for (auto [id, number] : std::initializer_list<std::pair<Param, std::uint8_t>> { { outputVolume, 0x76 },
                                                                                     { isoLow, 0x19 },
                                                                                     { isoMid, 0x1a },
                                                                                     { isoHi, 0x1b },
                                                                                     { kzoneLevel, 0x36 },
                                                                                     { pitch, 0x37 },
                                                                                     { sceneVolume, 0x3a },
                                                                                     { sub1, 0x3b },
                                                                                     { sub2, 0x3c } })
    {
        const std::string name = infoOf (id).name;

        // The unit counts to 127 and the parameter to 255. The middle, 64, gives exactly 128, and
        // the ends meet at 255.
        play ({ { control, number, 63 }, { control, number, 64 }, { control, number, 65 }, { control, number, 127 } });
        // The gesture ends only after a short pause, so the whole burst has one begin and one end.
        advance (20);
        EXPECT_THAT (takeHostNotes(), ElementsAre ("begin " + name, name + "=126", name + "=128", name + "=131",
                                                   name + "=255", "end " + name));
        EXPECT_THAT (heardByUnit(), IsEmpty());

        hostWrites (id, 128);
        advance (10);
        // The way back is no exact inverse: 128 goes out as 63, although the unit's 64 came in as
        // 128.
        EXPECT_THAT (heardByUnit(), ElementsAre (Bytes { control, number, 63 }));
    }
}

TEST_F (Unit, TheUnnamedKnobTravelsBothWaysAndNeverReachesTheHost)
{
    constexpr std::uint8_t unnamedNumber = 0x38;

    play ({ { control, unnamedNumber, 0 }, { control, unnamedNumber, 127 } });
    EXPECT_EQ (value (Param::unnamed), 255);
    EXPECT_THAT (heardByUnit(), IsEmpty());

    manager.setRawValue (Param::unnamed, 128);
    EXPECT_THAT (heardByUnit(), ElementsAre (Bytes { control, unnamedNumber, 63 }));

    advance (20);
    // A note with an equals sign is a value given to the host. Others, such as the begin and end
    // of a gesture, are allowed.
    EXPECT_THAT (takeHostNotes(), testing::Each (testing::Not (testing::HasSubstr ("="))));
}

TEST_F (Unit, TheLeverTheStripAndTheSwitchesHavePositions)
{
    struct Move
    {
        std::uint8_t number, unitValue;
        Param id;
        int value;
    };

    using enum Param;

    // The pairs sit on the borders between positions: on the lever 54 is still position 1 and 55
    // is position 2, 104 is still 2 and 105 is 3. The strip's position returns to 0 through the
    // touch message 0x39, not through 0x77.
    for (auto move :
         { Move { 0x68, 54, releaseLever, 1 }, Move { 0x68, 55, releaseLever, 2 }, Move { 0x68, 104, releaseLever, 2 },
           Move { 0x68, 105, releaseLever, 3 }, Move { 0x68, 0, releaseLever, 0 }, Move { 0x77, 1, kzonePosition, 1 },
           Move { 0x77, 2, kzonePosition, 2 }, Move { 0x77, 81, kzonePosition, 3 }, Move { 0x77, 82, kzonePosition, 4 },
           Move { 0x77, 122, kzonePosition, 5 }, Move { 0x39, 0, kzonePosition, 0 },
           Move { 0x67, 0, vinylBrakeSwitch, 1 }, Move { 0x67, 127, backSpinSwitch, 1 },
           Move { 0x67, 64, echoSwitch, 1 }, Move { 0x69, 127, userSwitch, 1 } })
    {
        play ({ { control, move.number, move.unitValue } });
        EXPECT_EQ (value (move.id), move.value) << infoOf (move.id).name << " at " << int { move.unitValue };
    }

    EXPECT_THAT (heardByUnit(), IsEmpty());

    manager.pressButton (backSpinSwitch);
    manager.pressButton (defaultSwitch);
    manager.setRawValue (kzoneDspPosition, 1);
    // Taking the pad away sends no position, so the strip appears only once in the list below.
    manager.setRawValue (kzoneDspPosition, noPad);
    manager.setRawValue (releaseLever, 2);
    // Towards the unit each position has one fixed value: position 2 of the lever goes out as 84,
    // which falls between the borders 55 and 104.
    EXPECT_THAT (heardByUnit(), ElementsAre (Bytes { control, 0x67, 127 }, Bytes { control, 0x69, 0 },
                                             Bytes { control, 0x77, 31 }, Bytes { control, 0x68, 84 }));
}

TEST_F (Unit, AGroupMemberThatGoesOffIsDarkenedOnTheUnit)
{
    play ({ { control, 0x3e, 127 }, { control, 0x3f, 127 } });
    // The unit knows that 0x3f is on but not that this switched 0x3e off, so only the latter is
    // sent.
    EXPECT_THAT (heardByUnit(), ElementsAre (Bytes { control, 0x3e, 0 }));

    manager.toggleButton (Param::echo);
    // Pressed on the panel, both changes are news to the unit, and the old member goes dark before
    // the new one lights up.
    EXPECT_THAT (heardByUnit(), ElementsAre (Bytes { control, 0x3f, 0 }, Bytes { control, 0x3e, 127 }));
}

TEST_F (Unit, AKnobMovedOnThePanelWaitsUntilTheUnitsComesNear)
{
    manager.setRawValue (Param::isoLow, 128);
    // 59 and 69 lie on either side of the panel's value, each five steps from 64. Jumping across
    // the value does not count as coming near it.
    play ({ { control, isoLowNumber, 59 }, { control, isoLowNumber, 69 } });
    EXPECT_EQ (value (Param::isoLow), 128);

    // At 68, four steps away, the knob takes hold, and from then on it is followed however far it
    // jumps.
    play ({ { control, isoLowNumber, 68 }, { control, isoLowNumber, 0 } });
    EXPECT_EQ (value (Param::isoLow), 0);
}

TEST_F (Unit, ThePatternKeysEraseAndMuteTracks)
{
    manager.toggleButton (Param::overDub);
    // Drops the light that switching over-dub on has sent.
    heardByUnit();

    play ({ { control, 0x6a, 127 }, { control, 0x6a, 0 }, { control, 0x6d, 127 }, { control, 0x6f, 127 } });
    const auto block = manager.beginBlock();
    // Key 0x6a clears bit 0 and 0x6d bit 3. Key 0x6f clears the strip's tracks, bits 8 to 15, and
    // asks for the roll to be released.
    EXPECT_EQ (block.padsToClear, 0xff09);
    EXPECT_TRUE (block.rollReleaseRequest);

    play ({ { control, 0x71, 127 }, { control, 0x71, 0 }, { control, 0x75, 127 }, { control, 0x75, 0 } });
    // Key 0x71 takes away bit 1 and 0x75 the whole upper byte, which leaves 0x00fd of all tracks
    // enabled.
    EXPECT_EQ (manager.exchange.trackEnables, 0x00fd);
    EXPECT_THAT (heardByUnit(), IsEmpty());

    manager.toggleButton (Param::deleteButton);
    manager.setRawValue (Param::kick, 1);
    manager.toggleButton (Param::muteButton);
    manager.setRawValue (Param::kzoneTouch, 1);
    manager.toggleButton (Param::overDub);
    // Deleting the kick sends 0x6b, and the strip's key under mute sends 0x75. Switching over-dub
    // off brings back the kick's track, which was muted above, and so 0x71 follows the over-dub
    // light.
    EXPECT_THAT (heardByUnit(), ElementsAre (Bytes { control, 0x6b, 127 }, Bytes { control, 0x75, 127 },
                                             Bytes { control, 0x34, 0 }, Bytes { control, 0x71, 127 }));
}

TEST_F (Unit, TapWithNudgeStepsTheTempoAndRepeatsAfterASecond)
{
    play ({ { control, tapNumber, 127 }, { control, nudgePlusNumber, 127 } });
    advance (999);
    // The press itself makes one step, from 120 to 121, and nothing repeats before a full second
    // has passed.
    EXPECT_EQ (manager.getBpm(), 121.0);

    // Three more steps fall within these 51 ms. Once tap is released, the 500 ms that follow add
    // none.
    advance (51);
    play ({ { control, tapNumber, 0 } });
    advance (500);
    EXPECT_EQ (manager.getBpm(), 124.0);
    // With tap held the key changes the tempo, so no nudge may be left over for the audio side.
    EXPECT_EQ (manager.beginBlock().nudgeSteps, 0);

    settleLink();
    EXPECT_EQ (unit.take (Command::tempoDisplay).back(), (Bytes { 1, 2, 4, 0, 0, 0, 0, 0 }));
}

TEST_F (Unit, ANudgeHeldOnTheUnitShowsItsShiftThereThoughNoAudioRuns)
{
    settleLink();
    // Clears what was shown before, so that the expectation at the end also proves that the
    // display was sent only once.
    unit.take (Command::tempoDisplay);

    play ({ { control, nudgePlusNumber, 127 } });
    advance (275);
    play ({ { control, nudgePlusNumber, 0 } });
    advance (500);
    settleLink();

    // 11 ms, where a beat lasts 500 ms: 2.2 % of a beat goes out with the tempo.
    EXPECT_THAT (unit.take (Command::tempoDisplay), ElementsAre (Bytes { 1, 2, 0, 0, 0, 0, 0, 2 }));
}

TEST_F (Unit, TheHostsTempoIsShownOnTheUnitButNeverSentFromTheAudioThread)
{
    settleLink();
    unit.take (Command::tempoDisplay);

    // This thread stands in for the audio thread. It has ended by the time the unit is checked, so
    // a display sent from it would be seen.
    std::thread ([this] { manager.setBpm (128.5); }).join();
    settleLink();
    EXPECT_THAT (unit.take (Command::tempoDisplay), IsEmpty());

    // Only when the instance's own timer runs is the new tempo picked up and sent.
    advance (10);
    settleLink();
    EXPECT_THAT (unit.take (Command::tempoDisplay), ElementsAre (Bytes { 1, 2, 8, 5, 0, 0, 0, 0 }));
}

TEST_F (Unit, EveryReplyThatNamesTheOwnerResendsTheLightsAtTheirOwnPaceAndDropsThePickups)
{
    manager.toggleButton (Param::hold);
    manager.setRawValue (Param::kzoneDspPosition, 4);
    heardByUnit();

    advance (1500);
    // The resending starts with this one light. The rest follow over time instead of in one burst.
    EXPECT_THAT (heardByUnit(), ElementsAre (Bytes { control, quantizeNumber, 127 }));
    EXPECT_EQ (session(), SessionState::owner);

    // One millisecond short of the end all the lights are out, but the tempo is not, which shows
    // that it comes last.
    advance (659);
    auto lights = heardByUnit();
    EXPECT_THAT (lights, SizeIs (31));
    EXPECT_THAT (lights, testing::IsSupersetOf ({ Bytes { control, 0x35, 127 }, Bytes { control, 0x77, 127 },
                                                  Bytes { control, 0x39, 127 } }));
    EXPECT_THAT (unit.take (Command::tempoDisplay), IsEmpty());

    advance (1);
    settleLink();
    EXPECT_THAT (unit.take (Command::tempoDisplay), SizeIs (1));

    // 64 equals the parameter's 128, so after this the knob is being followed.
    play ({ { control, isoLowNumber, 0 }, { control, isoLowNumber, 64 } });
    ASSERT_EQ (value (Param::isoLow), 128);

    askWhoOwns (*this);
    // The first light was taken separately above. Put back in front, it makes the list complete
    // for comparing order and content with the second round.
    lights.insert (lights.begin(), Bytes { control, quantizeNumber, 127 });
    EXPECT_EQ (session(), SessionState::owner);
    EXPECT_EQ (heardByUnit(), lights) << "a later reply sends them all again";
    EXPECT_THAT (unit.take (Command::tempoDisplay), SizeIs (1));

    play ({ { control, isoLowNumber, 127 } });
    EXPECT_EQ (value (Param::isoLow), 128) << "the knob was followed, and has to come near again";
}

TEST_F (Unit, AStatusReplyGivesTheColourAndNeverBringsANewRequest)
{
    play ({ SimulatedUnit::reply (Command::status, { 2 }) });
    // Removes the requests made so far, so that any found later must come from the second reply.
    unit.take (Command::status);

    play ({ SimulatedUnit::reply (Command::status, { 0 }) });
    EXPECT_EQ (manager.link.unitBodyColour, BodyColour::white);
    EXPECT_THAT (unit.take (Command::status), IsEmpty());
}

TEST_F (Unit, AnEndedClaimIsNotRevivedByTheNextOwnerReply)
{
    askWhoOwns (*this);
    // This is the id with which the instance last claimed the unit. Repeating it later imitates a
    // reply that was already on its way when the claim ended.
    const auto id = unit.take (Command::sessionId).back();

    manager.link.endClaim();
    play ({ SimulatedUnit::reply (Command::ownerId, id), { control, quantizeNumber, 0 } });

    EXPECT_EQ (session(), SessionState::none);
    // Quantising is on by default, so the unit's off message has been ignored.
    EXPECT_EQ (value (Param::quantize), 1);
}

TEST_F (Unit, WithoutPlugAndPlayOrWithoutTheUnitThereIsNoSession)
{
    // The only user leaves the link, which closes the ports as well as the session.
    manager.link.setPlugAndPlay (false);
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 0);
    EXPECT_EQ (session(), SessionState::none);

    manager.link.setPlugAndPlay (true);
    manager.link.claimDevice (true);
    askWhoOwns (*this);
    EXPECT_EQ (session(), SessionState::owner);

    unit.unplug();
    // The timer is stopped, so the loss is noticed only in this call.
    link->supervise();
    settleLink();
    EXPECT_FALSE (manager.link.isConnected());
    EXPECT_EQ (session(), SessionState::none);
}

TEST_F (Unit, WhatWasHeldOnTheUnitIsLetGoWhenItIsUnplugged)
{
    manager.setRawValue (Param::snare, 1);
    // The lever, the strip, tap and nudge are all held down at the moment the cable is pulled.
    play ({ { control, 0x68, 127 },
            { control, 0x39, 127 },
            { control, tapNumber, 127 },
            { control, nudgePlusNumber, 127 } });

    unit.unplug();
    link->supervise();
    settleLink();
    advance (2000);

    EXPECT_EQ (value (Param::releaseLever) + value (Param::kzoneTouch) + value (Param::tap), 0);
    // One step came from tap with nudge. Had they stayed held, two seconds would have brought many
    // more.
    EXPECT_EQ (manager.getBpm(), 121.0);
    EXPECT_EQ (value (Param::snare), 1) << "held on the panel";
}

TEST_F (Unit, AHostThatRunsTheMessageLoopFromItsCallbackCannotMakeAReleaseOvertakeItsPress)
{
    // Delivers the release from inside the host callback that the press sets off. Applied at once,
    // it would come before the press is complete and leave the button stuck at 1.
    onNextGesture = [this] { play ({ { control, tapNumber, 0 } }); };
    play ({ { control, tapNumber, 127 } });

    EXPECT_THAT (hostNotes, testing::Contains ("TapButton=1"));
    EXPECT_EQ (value (Param::tap), 0);
}

TEST_F (Unit, AFingerThatLeavesTheStripDuringAnEditLeavesNoPadForTheHostEither)
{
    // The note 0x44 is the first of the edit buttons, so the finger leaves the strip while an edit
    // is in progress.
    play ({ { control, 0x77, 127 }, { control, 0x39, 127 }, { note, 0x44, 127 } });
    takeHostNotes();
    play ({ { control, 0x39, 0 } });

    EXPECT_EQ (value (Param::kzonePosition), 0);
    EXPECT_THAT (hostNotes, testing::Contains ("KzonePosition=0"));
}

struct Project : testing::Test, PluggedUnit
{
};

TEST_F (Project, ARestoreEndsTheClaimSoThatTheOwnersOldIdNoLongerWins)
{
    Tvl7742pluginAudioProcessor plugIn;
    const auto& session = plugIn.parameterManager.link;
    settleLink();
    const auto claims = unit.take (Command::sessionId);
    ASSERT_THAT (claims, testing::Not (IsEmpty()));
    // The last id sent is the one the unit would report as its owner.
    const auto& claim = claims.back();

    play ({ SimulatedUnit::reply (Command::ownerId, claim) });
    EXPECT_EQ (session.getSessionState(), SessionState::owner);

    juce::MemoryBlock chunk;
    plugIn.getStateInformation (chunk);
    // Restoring even its own state ends the claim. The same reply that made the instance the owner
    // before has no effect now.
    plugIn.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
    play ({ SimulatedUnit::reply (Command::ownerId, claim) });
    EXPECT_EQ (session.getSessionState(), SessionState::none);
}

struct TwoInstances : testing::Test, PluggedUnit
{
    TwoInstances()
    {
        for (auto* instance : { &first, &second })
        {
            *instance = std::make_unique<ManagerRig>();
            askWhoOwns (**instance);
        }

        // The second instance claimed the unit after the first one had it. Asking again lets the
        // first learn that it is no longer the owner.
        askWhoOwns (*first);
        heardByUnit();
    }

    // As members of the derived fixture they are closed before the unit and the link are gone.
    std::unique_ptr<ManagerRig> first, second;
};

TEST_F (TwoInstances, OnlyTheOwnerFollowsTheUnitAndItGoesOnWhenTheOtherIsClosed)
{
    first->manager.toggleButton (Param::echo);
    // Only the owner follows the unit, and the echo button pressed on the other instance must not
    // light up there either.
    play ({ { control, quantizeNumber, 0 } });

    EXPECT_EQ (first->value (Param::quantize), 1);
    EXPECT_EQ (second->value (Param::quantize), 0);
    EXPECT_THAT (heardByUnit(), IsEmpty());

    // The shared link loses one user here but must stay open for the other.
    first.reset();
    play ({ { control, quantizeNumber, 127 } });
    EXPECT_EQ (second->value (Param::quantize), 1);
}

TEST_F (TwoInstances, TheOtherCanTakeOverWhenTheOwnerIsClosed)
{
    second.reset();
    // The instance that lost the unit does not rely on the other's closing: it claims again, and
    // the next reply confirms it.
    first->manager.link.claimDevice (true);
    askWhoOwns (*first);
    play ({ { control, quantizeNumber, 0 } });
    EXPECT_EQ (first->value (Param::quantize), 0);

    first.reset();
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 0);
}

struct LinkThreads : testing::Test, PluggedUnit
{
    // Runs until the fixture is destroyed: the jthread then asks it to stop and waits for it,
    // before the unit it sends from goes away.
    std::jthread flood {
        [this] (const std::stop_token& stop)
        {
            for (int i = 0; ! stop.stop_requested(); ++i)
            {
                unit.send ({ control, static_cast<std::uint8_t> (i % 128), static_cast<std::uint8_t> (i / 3 % 128) });
                // Even rounds send a ping reply without payload, odd ones a status with the single
                // byte 2.
                unit.send (SimulatedUnit::reply (i % 2 == 0 ? Command::ping : Command::status, Bytes (i % 2, 2)));
                std::this_thread::sleep_for (std::chrono::microseconds (200));
            }
        }
    };
};

TEST_F (LinkThreads, AHostMayCreateAndDeletePlugInsOnAThreadOfItsOwnWhileTheUnitIsPlayed)
{
    // Keeps the link in use throughout, so its ports stay open while the plug-ins come and go.
    const ManagerRig staying;
    std::atomic<bool> done = false;

    const std::jthread host (
        [&done]
        {
            for (int round = 0; round < 4; ++round)
            {
                const auto plugIn = std::make_unique<Tvl7742pluginAudioProcessor>();

                // Each plug-in lives until a status has reached it, so it is deleted while
                // messages are really arriving.
                while (plugIn->parameterManager.link.unitBodyColour != BodyColour::white)
                    std::this_thread::yield();
            }

            done = true;
        });

    // The test's own thread has to keep the message loop running, since the plug-ins are created
    // and deleted on another one.
    EXPECT_TRUE (runUntil ([&] { return done.load(); }, std::chrono::seconds (120)));
}

TEST_F (LinkThreads, TheHostsTempoMayChangeOnTheAudioThreadWhileTheUnitIsPlayed)
{
    ManagerRig instance;
    std::atomic<bool> done = false;

    const std::jthread audio (
        [&]
        {
            for (int block = 0; block < 2000; ++block)
                instance.manager.setBpm (100.0 + block % 50);

            done = true;
        });

    EXPECT_TRUE (runUntil (
        [&]
        {
            // Sends displays while the tempo is being changed on the other thread, so reading and
            // writing overlap.
            instance.advance (10);
            return done.load();
        }));

    // The flood taps and nudges too, so which tempo came last is not known.
    instance.advance (10);
    settleLink();
    const auto digit = testing::Le (9);
    const auto sign = testing::AnyOf (0, 15);
    const auto shown = unit.take (Command::tempoDisplay);
    // Each() also accepts an empty list, so it has to be shown first that something was sent.
    EXPECT_THAT (shown, testing::Not (IsEmpty()));
    EXPECT_THAT (shown, testing::Each (ElementsAre (digit, digit, digit, digit, digit, sign, digit, digit)));
}

TEST_F (LinkThreads, InstancesAndPlugsComeAndGoUnderAFloodOfMessages)
{
    for (int round = 0; round < 12; ++round)
    {
        // Every third round the unit has to be found by pinging. In the others its name is enough.
        unit.plug (round % 3 == 0 ? "USB MIDI" : "TVL-7742");
        ManagerRig staying;
        // Declared after the instance it uses, so it is joined before that instance is destroyed.
        std::jthread restore (
            [&staying]
            {
                staying.manager.link.setPlugAndPlay (false);
                staying.manager.link.setPlugAndPlay (true);
            });

        for (int i = 0; i < 6; ++i)
        {
            ManagerRig passing;
            link->supervise();
            passing.manager.link.claimDevice (true);

            if (link->isConnected())
                runUntil ([&] { return ! passing.hostNotes.empty(); }, std::chrono::seconds (1));

            passing.advance (30);
        }

        unit.unplug();
        link->supervise();
    }

    // After twelve rounds every instance has left the link, so a port still open would have been
    // leaked in one of them.
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 0);
}
} // namespace tvl::test
