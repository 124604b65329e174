/*
 * Tests the MIDI link to the unit against simulated units on virtual cables. The fixture registers
 * itself as the link's only user, writes each callback down as a short text, and replaces the
 * link's timer with explicit ticks. A usual test plugs a unit, joins, ticks, and then compares the
 * collected news, the messages the unit got and the number of open ports. A unit with its own name
 * is used straight away, while a port that only looks like USB has to answer a ping first.
 */
#include "TvlMidi.h"
#include "support/MessageLoop.h"
#include "support/SimulatedUnit.h"

#include <gmock/gmock.h>

namespace tvl::test
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Command = SimulatedUnit::Command;

/** The link with one user, and supervision that ticks when the test says so. */
struct Link : testing::Test, TvlMidi::ListenerForConnect, TvlMidi::ListenerForReceive
{
    // The link's own timer would add supervision at moments that the tests do not choose.
    Link() { link->stopTimer(); }

    // The listeners must go here: the lock and the news are declared after the link and are
    // destroyed before it, so a late callback would reach dead members. With the last user gone no
    // port may stay open, whatever the test did.
    ~Link() override
    {
        link->removeReceiveListener (this);
        link->removeConnectListener (this);
        EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 0);
    }

    void join()
    {
        link->addConnectListener (this);
        link->addReceiveListener (this);
    }

    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            // Each look is followed by a wait for the replies, so the next look already knows
            // whether the unit answered.
            link->supervise();
            settleLink();
        }
    }

    std::vector<std::string> takeNews()
    {
        // Emptying the list makes each expectation cover only what happened since the last one.
        // The lock is there because callbacks can come from another thread.
        const std::lock_guard guard (lock);
        return std::exchange (news, {});
    }

    void note (const std::string& what)
    {
        const std::lock_guard guard (lock);
        news.push_back (what);
    }

    void connectionChanged (TvlMidi&, bool up, std::optional<int> status) override
    {
        // A status takes precedence over the up flag, so a call that carries colour 3 is noted as
        // "colour 3" and not as "up".
        note (status ? "colour " + std::to_string (*status) : up ? "up" : "down");
    }

    void shortMessageReceived (TvlMidi&, ShortMessage message) override
    {
        note ("control " + std::to_string (message.number));
    }
    void ownerIdReceived (TvlMidi&, const UnitSysEx::SessionId&) override { note ("owner"); }

    // Declared before the link and therefore destroyed after it, so the link never outlives the
    // unit it talks to.
    SimulatedUnit unit { 1 };
    juce::SharedResourcePointer<TvlMidi> link;
    std::mutex lock;
    std::vector<std::string> news;
};

TEST_F (Link, AUnitThatIsThereAtTheStartIsUsedAtOnceAndAskedForItsColourUntilItAnswers)
{
    unit.bodyColour = 3;
    unit.plug ("TVL-7742 MIDI 1");
    join();
    EXPECT_TRUE (link->isConnected());

    tick (3);
    // A connection made while joining is not announced, so there is no "up" in the news. The first
    // answer also ends the asking: three ticks, one status request.
    EXPECT_THAT (takeNews(), ElementsAre ("colour 3"));
    EXPECT_THAT (unit.take (Command::status), SizeIs (1));
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 2);
}

TEST_F (Link, ANamedUnitIsLostWhenItFallsSilentOrIsUnpluggedAndIsFoundAgain)
{
    join();
    tick();
    EXPECT_EQ (link->sendStatusRequest(), TvlMidi::Result::noOutput);

    unit.plug ("TVL-7742");
    tick();
    EXPECT_THAT (takeNews(), ElementsAre ("up", "colour 1"));

    // A control change is no sign of life.
    unit.answers = false;
    // The first tick leaves a request unanswered and the second one finds the silence. The control
    // change in between reaches the listener but does not save the connection.
    tick();
    unit.send ({ 0xb0, 25, 0 });
    settleLink();
    tick();
    EXPECT_THAT (takeNews(), ElementsAre ("control 25", "down"));
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 0);

    unit.answers = true;
    tick();
    unit.unplug();
    tick();
    unit.plug ("TVL-7742");
    tick();
    EXPECT_THAT (takeNews(), ElementsAre ("up", "colour 1", "down", "up", "colour 1"));
}

TEST_F (Link, ATimingClockIsASignOfLife)
{
    unit.plug ("TVL-7742");
    join();
    unit.answers = false;

    for (int i = 0; i < 3; ++i)
    {
        tick();
        // 0xf8 is the MIDI timing clock. One between each two ticks is enough, even though no
        // status request is answered.
        unit.send ({ 0xf8 });
        settleLink();
    }

    tick();
    EXPECT_TRUE (link->isConnected());
    EXPECT_THAT (takeNews(), IsEmpty()) << "not lost for a moment";
}

TEST_F (Link, TheLastListenerToLeaveClosesEveryPortAndNobodyIsTold)
{
    unit.plug ("TVL-7742");
    join();
    tick();
    takeNews();

    // The connect listener is still registered here, but without a receive listener the link holds
    // no ports and does not reopen them on later ticks.
    link->removeReceiveListener (this);
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 0);
    EXPECT_FALSE (link->isConnected());

    tick (2);
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 0);
    EXPECT_THAT (takeNews(), IsEmpty());
}

TEST_F (Link, TwoTicksInARowDoNotLoseAUnitThatHadNoTimeToAnswer)
{
    unit.plug ("TVL-7742");
    join();
    unit.answers = false;

    const auto started = std::chrono::steady_clock::now();
    // The timer's entry point is called directly, with no wait in between, as happens when a busy
    // message loop catches up.
    link->timerCallback();
    link->timerCallback();

    // If the two calls were far apart, the unit did have time to answer, and losing it would be
    // correct.
    if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds (100))
        GTEST_SKIP() << "the machine was too busy to bring them in a row";

    EXPECT_TRUE (link->isConnected());
    // With real time passing between the calls, the silence does count in the end.
    EXPECT_TRUE (runUntil (
        [this]
        {
            link->timerCallback();
            return ! link->isConnected();
        }));
}

TEST_F (Link, ProbingPingsTheUsbPortsInTurnAndKeepsOnlyTheOnesThatAnswer)
{
    SimulatedUnit keyboard (0), synthesiser (2);
    keyboard.answers = false;
    keyboard.plug ("USB Keyboard");
    synthesiser.plug ("Synthesiser");
    unit.plug ("USB Audio Device");
    join();

    // Four ticks bring a ping to the keyboard, which keeps silent. The eighth tick in all moves on
    // to the next USB port, the unit's.
    tick (4);
    ASSERT_TRUE (runUntil ([&] { return ! keyboard.take (Command::ping).empty(); }));
    // A control change from a port that is only being probed must not reach the listeners.
    keyboard.send ({ 0xb0, 25, 0 });
    tick (3);
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 3) << "two inputs, each open once, and the output that was pinged";
    EXPECT_THAT (takeNews(), IsEmpty());

    tick();
    ASSERT_TRUE (runUntil ([this] { return link->isConnected(); }));
    tick (4);
    EXPECT_THAT (takeNews(), ElementsAre ("up", "colour 1"));
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 2);

    tick();
    EXPECT_THAT (takeNews(), ElementsAre ("owner")) << "the sixth acknowledgement brings an owner query";
    // A name without USB in it is never probed.
    EXPECT_THAT (synthesiser.take (Command::ping), IsEmpty());
}

TEST_F (Link, AProbedUnitThatMissesAPingOrIsUnpluggedIsLostAndFoundAgain)
{
    const auto probe = [this]
    {
        tick (4);
        return runUntil ([this] { return link->isConnected(); });
    };

    unit.plug ("USB MIDI");
    join();
    ASSERT_TRUE (probe());
    tick();

    unit.answersPings = false;
    tick (2);
    EXPECT_THAT (takeNews(), ElementsAre ("up", "colour 1", "down"));

    // The output was closed when the unit was lost, so this reply alone cannot bring the
    // connection back.
    unit.send (SimulatedUnit::reply (Command::ping));
    settleLink();
    EXPECT_FALSE (link->isConnected()) << "an answer that comes too late has no output to go with it";

    unit.answersPings = true;
    EXPECT_TRUE (probe());
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 2);
    takeNews();

    unit.unplug();
    tick();
    EXPECT_THAT (takeNews(), ElementsAre ("down"));
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 0) << "nothing is held open while no USB port is there";

    unit.plug ("USB MIDI");
    EXPECT_TRUE (probe());
    EXPECT_EQ (VirtualMidiCable::numOpenPorts(), 2);
}

TEST_F (Link, OnlyControlChangesAndNoteOnsAreSent)
{
    unit.plug ("TVL-7742");
    join();

    // 0x80 is a note off and is refused. 0x93 is a note on for channel 4 and passes.
    EXPECT_EQ (link->sendShortMessage ({ 0x80, 0x40, 0 }), TvlMidi::Result::notSendable);
    EXPECT_EQ (link->sendShortMessage ({ 0x93, 0x40, 127 }), TvlMidi::Result::sent);
    settleLink();
    EXPECT_THAT (unit.takeControls(), ElementsAre (Bytes { 0x93, 0x40, 127 }));
}

TEST_F (Link, TheTempoGoesOutAsDigitsAndAnIdOfTheWrongLengthReleasesTheUnit)
{
    unit.plug ("TVL-7742");
    join();

    link->sendTempoDisplay (128.5, 3);
    link->sendTempoDisplay (95.0, -2);
    link->sendTempoDisplay (1000.0, 0);
    link->sendTempoDisplay (95.0, 100);
    link->sendSessionId (juce::String::repeatedString ("a", 31));
    // Each of these 16 characters takes two bytes in UTF-8, which makes 32 bytes but not 32
    // characters.
    link->sendSessionId (juce::String::repeatedString (juce::String::charToString (0xe9), 16));
    settleLink();

    const Bytes fallback { 1, 2, 0, 0, 0, 0, 0, 0 };
    // Five tempo digits come first, then a sign, 0 or 15, then two digits of shift: 95.0 with -2
    // becomes 0 9 5 0 0, 15, 0 2. A tempo of 1000 or a shift of 100 does not fit, and 120.00
    // without a shift goes out instead.
    EXPECT_THAT (unit.take (Command::tempoDisplay),
                 ElementsAre (Bytes { 1, 2, 8, 5, 0, 0, 0, 3 }, Bytes { 0, 9, 5, 0, 0, 15, 0, 2 }, fallback, fallback));
    EXPECT_THAT (unit.take (Command::sessionId), ElementsAre (Bytes (32), Bytes (32)))
        << "32 bytes that are no 32 characters release the unit too";
}

TEST_F (Link, MalformedFramesAreIgnored)
{
    unit.plug ("TVL-7742");
    join();

    const auto status = SimulatedUnit::reply (Command::status, { 2 });
    constexpr std::size_t payloadOffset = 21;

    // Every byte between the start byte and the payload is altered once, and the frame is also cut
    // short before each of them. The cut ones still end in 0xf7, so they arrive as complete SysEx
    // messages.
    for (std::size_t i = 1; i < payloadOffset; ++i)
    {
        auto damaged = status;
        damaged[i] ^= 0x03;
        unit.send (damaged);

        Bytes cut (status.begin(), status.begin() + i);
        cut.push_back (0xf7);
        unit.send (cut);
    }

    // An owner id of 16 bytes and a status with two payload bytes are well framed but have the
    // wrong length. Only the intact status that follows may be reported.
    unit.send (SimulatedUnit::reply (Command::ownerId, Bytes (16, 'a')));
    unit.send (SimulatedUnit::reply (Command::status, { 2, 2 }));
    unit.send (status);
    settleLink();

    EXPECT_THAT (takeNews(), ElementsAre ("colour 2"));
}
} // namespace tvl::test
