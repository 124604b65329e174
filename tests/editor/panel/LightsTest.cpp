/*
 * Checks the lights of the panel over time: blinking, the light that runs across the keys while
 * the release lever is held, and the flashes of recorded hits and sample loops. Each test brings
 * the rig into a state by clicks, host writes or notifications, moves a simulated clock by exact
 * milliseconds and reads the lights back as text. In that text "L" is lit, "d" dimmed, "-" dark
 * and "*" blinking. Limits are often tested from both sides, one millisecond before a change and
 * at the change itself, so the order and size of the advances matter.
 */
#include "EditorRig.h"

#include <array>

namespace tvl::test
{
using testing::ElementsAre;

namespace
{
struct Lights : testing::Test, EditorRig
{
    // Four isolate keys, a space, and ten scene keys.
    std::string effects() const { return lights (isolateButtons) + " " + lights (sceneButtons); }

    // Five track keys, four bank keys, and last OverDub and Hold, in groups parted by spaces.
    std::string kzone() const
    {
        return lights (trackButtons) + " " + lights (bankButtons) + " " + lights ({ Param::overDub, Param::hold });
    }

    // A track's state also shows in the colour of its caption, which the letters of lights() do
    // not tell.
    juce::uint32 inkOf (Param pad) const
    {
        return controls().key (pad).getLabel()->findColour (juce::Label::textColourId).getARGB();
    }

    void recorderPlays (int step)
    {
        manager.notifySequencerTracks (step, SequencerEvent::stepPlayed);
        settle();
    }

    // Longer than the slowest run: fourteen steps of 45 ms take 630 ms.
    static constexpr int wholeChaseMs = 1000;
};

using Chase = Lights;
} // namespace

TEST_F (Lights, KeysThatStartApartBlinkInStep)
{
    const auto phases = [this] {
        return std::pair (controls().key (Param::isolator).getBlinkState(),
                          controls().key (Param::echo).getBlinkState());
    };

    click (Param::isolator);
    advance (350);
    EXPECT_EQ (phases(), std::pair (BlinkState::secondPhase, BlinkState::steady));

    // The isolator key has been blinking for 350 ms. A second key that starts now puts both back
    // to the first phase and restarts the common beat, so both change 250 ms from here. Without
    // the restart the isolator key would keep its old beat and the two would blink apart.
    click (Param::echo);
    advance (249);
    EXPECT_EQ (phases(), std::pair (BlinkState::firstPhase, BlinkState::firstPhase));
    advance (1);
    EXPECT_EQ (phases(), std::pair (BlinkState::secondPhase, BlinkState::secondPhase));
    advance (250);
    EXPECT_EQ (phases(), std::pair (BlinkState::firstPhase, BlinkState::firstPhase));
}

TEST_F (Lights, TheTempoBlinksWhileItWaitsForAStoppedHost)
{
    EXPECT_EQ (controls().tempoDigits().getBlinkState(), BlinkState::steady);

    playHead.playing = false;
    // A processor can read the play head only while it processes a block, so the stopped transport
    // goes unnoticed until some blocks have run.
    play (silence (blocks (2)));
    openEditor();
    advance (500);
    EXPECT_EQ (controls().tempoDigits().getBlinkState(), BlinkState::secondPhase);
}

TEST_F (Chase, RunsAcrossThePanelAndTheLeversReturnRestoresIt)
{
    // One row for each step of 25 ms: the effect keys, the K-ZONE keys, and the pad lit on the
    // strip. A key that the light has just left is dark for one step and dimmed after that. The
    // pads and banks run one step behind the tracks, and the scene keys run as two rows of five at
    // once, hence two lights in "LddddLdddd".
    const auto steps =
        std::to_array<std::tuple<const char*, const char*, int>> ({ { "Lddd dddddddddd", "Ldddd dddd dd", noPad },
                                                                    { "-Ldd dddddddddd", "-Lddd Lddd dd", 0 },
                                                                    { "d-dd dddddddddd", "d-Ldd -Ldd dd", 1 },
                                                                    { "ddLd dddddddddd", "dd-Ld d-Ld dd", 2 },
                                                                    { "dd-L dddddddddd", "ddd-L dd-L dd", 3 },
                                                                    { "ddd- dddddddddd", "dddd- ddd- LL", 4 },
                                                                    { "dddd LddddLdddd", "ddddd dddd --", noPad },
                                                                    { "dddd -Lddd-Lddd", "ddddd dddd dd", noPad },
                                                                    { "dddd d-Lddd-Ldd", "ddddd dddd dd", noPad },
                                                                    { "dddd dd-Lddd-Ld", "ddddd dddd dd", noPad },
                                                                    { "dddd ddd-Lddd-L", "ddddd dddd dd", noPad },
                                                                    { "dddd dddd-dddd-", "ddddd dddd dd", noPad },
                                                                    { "dddd dddddddddd", "ddddd dddd dd", noPad } });

    for (auto id : { Param::cutAdd, Param::noise, Param::snare })
        click (id);

    // Near the bottom the lever stands at position 3, the fastest, with 25 ms a step.
    press (controls().lever(), 0.5f, 0.95f);

    for (const auto& [effectLights, kzoneLights, pad] : steps)
    {
        advance (25);
        EXPECT_EQ (effects(), effectLights);
        EXPECT_EQ (kzone(), kzoneLights);
        EXPECT_EQ (controls().strip().getPad(), pad);
    }

    // The thirteenth step leaves everything dimmed while the release is still going on. The
    // fourteenth ends it and stops the timer, although the lever is still held.
    EXPECT_FALSE (manager.isNotReleasing());
    advance (25);
    EXPECT_TRUE (manager.isNotReleasing());
    EXPECT_FALSE (timers->isRunning (TimerId::releaseChase));

    release();
    // The release has switched off the effects that were on before, while the chosen snare key is
    // lit again.
    EXPECT_EQ (effects(), "---- ----------");
    EXPECT_EQ (kzone(), "--L-- ---- --");
    EXPECT_FALSE (controls().strip().getFlags().padsDimmed);
}

TEST_F (Chase, KeepsThePaceOfTheLeverAndLeavesAnUnusedKzoneAlone)
{
    // K-ZONE is on when the panel opens, so this click switches it off. Its keys then take no part
    // in the run and keep the same lights at every step.
    click (Param::kzone);
    click (Param::kick);

    // The lever goes from one position to the next without a return to 0, so each new position has
    // to set its own pace. At position 1, for instance, nothing moves for 44 ms and the light
    // steps at 45 ms.
    for (auto [position, stepMs] : { std::pair { 1, 45 }, std::pair { 2, 35 }, std::pair { 3, 25 } })
    {
        hostWrites (Param::releaseLever, position);
        const auto before = effects();
        advance (stepMs - 1);
        EXPECT_EQ (effects(), before);
        advance (1);
        EXPECT_NE (effects(), before);
        EXPECT_EQ (kzone(), "-L--- ---- --");
        EXPECT_EQ (controls().lever().getPosition(), position);
    }

    hostWrites (Param::releaseLever, 0);
    // Waits out a full run to show that no step is still to come once the lever is back.
    advance (wholeChaseMs);
    EXPECT_EQ (effects(), "---- ----------");
}

TEST_F (Chase, LeavesBlinkingWhatWillSurvive)
{
    Customization user;
    // With these two entries at 1 the scene effect and the recording outlast the release, so their
    // keys blink while the rest stays dimmed. The isolator has no such entry and is gone when the
    // lever returns.
    user.table[entryOf (ReleaseEffect::echo, ReleaseOption::sceneTarget)] = 1;
    user.table[entryOf (ReleaseEffect::echo, ReleaseOption::kzoneTarget)] = 1;
    customize (user);

    for (auto id : { Param::isolator, Param::hpfEcho, Param::overDub })
        click (id);

    hostWrites (Param::releaseLever, 1);
    advance (wholeChaseMs);
    EXPECT_EQ (effects() + " " + kzone(), "dddd ddddd*dddd ddddd dddd *d");

    // An effect switched on during the release blinks at once and is still on afterwards.
    click (Param::transRoll);
    EXPECT_EQ (effects(), "dd*d ddddd*dddd");

    hostWrites (Param::releaseLever, 0);
    EXPECT_EQ (effects() + " " + kzone(), "--*- -----*---- LLLLL ---- L-");
}

TEST_F (Chase, AFingerOnTheStripShowsThatTheRecordingIsSaved)
{
    click (Param::overDub);
    // The customization is left at its defaults here, so it is the touched strip that lets the
    // recording survive.
    touch (1);
    hostWrites (Param::releaseLever, 2);
    advance (wholeChaseMs);
    EXPECT_EQ (light (Param::overDub), "*");
}

TEST_F (Chase, PadsComeBackEvenIfKzoneWasSwitchedOffMeanwhile)
{
    hostWrites (Param::releaseLever, 3);
    // Three steps of 25 ms put the light in the middle of the pads, so they are dimmed at the
    // moment K-ZONE goes off.
    advance (75);
    click (Param::kzone);
    hostWrites (Param::releaseLever, 0);
    EXPECT_EQ (kzone(), "----- ---- --");
}

TEST_F (Lights, RecordedHitsFlashTheirPadsAndMutedTracksStayDim)
{
    click (Param::overDub);
    EXPECT_EQ (lights (trackButtons), "LLLLL");

    // Flipping a set bit clears it: the clap and the strip are no longer enabled, and the hi-hat
    // is taken out of the output. At rest the clap is then dimmed and the hi-hat dark.
    manager.exchange.trackEnables ^= trackBitOf (Param::clap) | StepBits::strip;
    manager.exchange.outputMask ^= trackBitOf (Param::hihat);
    recorderPlays (trackBitOf (Param::kick) | trackBitOf (Param::clap) | trackBitOf (Param::hihat) | StepBits::pad (3));
    advance (74);
    // A hit turns its key's light around for 75 ms. The lit kick is dimmed, the dimmed clap goes
    // dark and the dark hi-hat lights up; one millisecond later all three are back at rest.
    EXPECT_EQ (lights (trackButtons), "LdL-L");
    EXPECT_EQ (controls().strip().getPad(), 3);
    EXPECT_TRUE (controls().strip().getFlags().touchRowMuted);

    advance (1);
    EXPECT_EQ (lights (trackButtons), "LLLd-");
    EXPECT_THAT ((std::array { inkOf (Param::kick), inkOf (Param::hihat), inkOf (Param::clap) }),
                 ElementsAre (0xff5dfc63, 0xffa2c09b, 0xff8a898e));

    click (Param::overDub);
    EXPECT_EQ (lights (trackButtons), "----L");
    EXPECT_EQ (controls().strip().getPad(), noPad);
    EXPECT_FALSE (controls().strip().getFlags().touchRowMuted || controls().strip().getFlags().overdubOn);
}

TEST_F (Lights, BankShiftOffersTheBanksAndAChosenBankNamesItsSamples)
{
    const Texts samples { "Horn stab.wav", "Air.wav" };
    load (bankOf (2, samples), samples);
    EXPECT_THAT (trackTexts(), ElementsAre ("ROLL", "KICK", "SNARE", "CLAP", "HI HAT"));

    // While Bank Shift is down the banks blink and the track keys choose among them, so the snare
    // key, second after Roll, picks bank 2.
    hostWrites (Param::bankShift, 1);
    EXPECT_EQ (kzone(), "ddddd **** --");
    click (Param::snare);
    EXPECT_EQ (kzone(), "ddLdd **** --");

    hostWrites (Param::bankShift, 0);
    // The two keys with a sample are merely dark; the two for which the bank has none are dimmed.
    // Names are cut to five characters, so "Horn stab.wav" becomes "Horn " with its space.
    EXPECT_EQ (kzone(), "---dd -L-- --");
    EXPECT_THAT (trackTexts(), ElementsAre ("ROLL", "Horn ", "Air.w", "", ""));

    // A click on the bank that is already chosen leaves it, and the tracks get their own names
    // back.
    click (Param::bank2);
    EXPECT_EQ (kzone(), "----- ---- --");
    EXPECT_EQ (trackTexts().back(), "HI HAT");
}

TEST_F (Lights, ALoopKeepsItsPadLitAndWinksOnItsBeat)
{
    const Texts samples { "loop.wav", "hit.wav" };
    load (bankOf (1, samples), samples, true);

    for (auto id : { Param::quantize, Param::bank1, Param::kick, Param::snare })
        click (id);

    EXPECT_EQ (lights (padButtons), "LLdd");

    // Both playing pads wink on the beat: they are dimmed for 75 ms and then lit again, while the
    // two empty pads stay dimmed throughout.
    manager.notifySamplerPads (trackBitOf (Param::kick) | trackBitOf (Param::snare), SamplerEvent::loopBeat);
    settle();
    advance (74);
    EXPECT_EQ (lights (padButtons), "dddd");
    advance (1);
    EXPECT_EQ (lights (padButtons), "LLdd");
}

TEST_F (Lights, AKickLoopThatStartsUnderOverDubWinksWithoutHidingTheRecordersTracks)
{
    const Texts samples { "loop.wav", "hit.wav" };
    load (bankOf (1, samples), samples, true);

    for (auto id : { Param::quantize, Param::bank1, Param::kick, Param::overDub })
        click (id);

    // Brings the recorder's tracks into different states, so that a redraw by the sampler would
    // show: the snare is dimmed, the clap dark and the others lit.
    manager.exchange.trackEnables ^= trackBitOf (Param::snare);
    manager.exchange.outputMask ^= trackBitOf (Param::clap);
    manager.notifySequencerTracks (0, SequencerEvent::masksChanged);
    settle();
    EXPECT_EQ (lights (trackButtons), "LLd-L");

    // The kick's lane was armed before OverDub came on, and starts on the next beat.
    manager.exchange.bankEditFlags.front() = true;
    manager.notifySamplerPads (trackBitOf (Param::kick), SamplerEvent::loopBeat);
    settle();
    advance (74);
    // Only the kick may change during the wink. The snare and the clap keep the lights that the
    // recorder gave them.
    EXPECT_EQ (lights (trackButtons), "Ldd-L");
    advance (1);
    EXPECT_EQ (lights (trackButtons), "LLd-L");
}
} // namespace tvl::test
