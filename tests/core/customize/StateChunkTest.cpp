/*
 * Checks the bytes that getStateInformation and setStateInformation exchange with the host. The
 * fixture sets up one plug-in with values unlike those of a new one; its state then goes into a
 * new or busy one or back into itself, and the tests compare what is saved, heard, logged and
 * announced. HandMadeChunk writes the same format independently, so that the layout itself is held
 * fixed and single fields can be spoilt. Many tests save again after a restore and demand equal
 * bytes.
 */
#include "Instance.h"

#include <gmock/gmock.h>

#include <map>

namespace tvl::test
{
namespace
{
Bytes sized (const Bytes& content)
{
    return littleEndian (std::ssize (content), 4) + content;
}

/** A chunk put together by hand, section by section. */
struct HandMadeChunk
{
    Bytes bytes() const
    {
        Bytes floats;

        for (float value : values)
            floats += floatBytes (value);

        // Each size counts only what follows it. With 52 values, the default settings and three
        // empty texts, "sett" begins at byte 220, "cstm" at 237, and the outer size is 253 in a
        // chunk of 257 bytes.
        return sized (tags[0] + sized (floats) + tags[1] + sized (settings) + tags[2] + sized (customization));
    }

    float& operator[] (Param id) { return values[indexOf (id)]; }

    std::array<Bytes, 3> tags { "para", "sett", "cstm" };
    std::vector<float> values = std::vector (52, 0.0f);
    Bytes settings = littleEndian (1, 1) + littleEndian (0, 4) + littleEndian (1, 4);
    // Three sized texts: the full path of the customization file, the same path without its
    // extension but with a separator at the end, and the file's content.
    Bytes customization = sized ("") + sized ("") + sized ("");
};

/** What the host and the panel are told. */
struct Witness : juce::AudioProcessorListener, ParameterListener
{
    explicit Witness (Instance& watched) : instance (watched)
    {
        // Hands out what is already waiting before it listens, so that the counts begin with the
        // test's own change.
        instance.manager.deliverPending();
        instance.processor->addListener (this);
        instance.manager.addListener (this);
    }

    ~Witness() override
    {
        instance.manager.removeListener (this);
        instance.processor->removeListener (this);
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        toldHost[static_cast<Param> (index)] = value;

        // Some hosts save the project whenever a parameter moves.
        instance.save();
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++openGestures; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { --openGestures; }

    void parameterChanged (ParameterManager&, Param id, int value) override { toldPanel[id] = value; }
    void unitConnectionChanged (ParameterManager&, bool, int colour) override { colours.push_back (colour); }
    void customizationLoaded (ParameterManager&) override { ++customizations; }

    Instance& instance;
    std::map<Param, float> toldHost;
    std::map<Param, int> toldPanel;
    std::vector<int> colours;
    int customizations = 0;
    int openGestures = 0;
};

struct StateChunkTest : testing::Test
{
    StateChunkTest()
    {
        // Comes before the switches, because a successful load turns bank2 off again.
        EXPECT_EQ (original.manager.loadCustomizeFile (set), FileResult::done);

        for (auto on : { Param::userSwitch, Param::isolator, Param::backSpinSwitch, Param::bank2 })
            original.automate (on, 1);

        original.automate (Param::quantize, 0);
        original.automate (Param::isoLow, 0);
        original.automate (Param::sub2, 77);
        original.hit (Param::snare);
        original.manager.link.setPlugAndPlay (false);
        original.manager.link.unitBodyColour = BodyColour::white;
        original.manager.bodyColourSetting = BodyColour::platinum;
    }

    /** Returns what went to the debug log. */
    static std::string restoreLogging (const Instance& instance, const Bytes& chunk)
    {
        testing::internal::CaptureStderr();
        instance.restore (chunk);
        return testing::internal::GetCapturedStderr();
    }

    static double bassDecibels (Instance& instance)
    {
        // The first 0.1 s is left out, so that the onset does not count. An amplitude of 0.25
        // against the 0.5 that went in gives about -6 dB.
        return decibels (amplitudeAt (from (instance.play (sine (50.0, 0.5f, seconds (0.3))), seconds (0.1)), 50.0)
                         / 0.5);
    }

    // Declared first, so it exists before the set is written into it and is deleted after both
    // plug-ins are gone.
    ScratchFolder folder;
    const juce::File set = writeSet (folder, juce::String::fromUTF8 ("Caf\xc3\xa9"), 1000.0);
    Instance original, reopened;
};
} // namespace

TEST_F (StateChunkTest, TheBytesAreThoseThatProjectsKnow)
{
    // None of these appears in the expected chunk below, so they have to be stored as 0 even while
    // they are on.
    for (auto transient : { Param::overDub, Param::nudgePlus, Param::muteButton, Param::releaseLever })
        original.automate (transient, 1);

    HandMadeChunk expected;

    for (auto on : { Param::autoTempo, Param::input, Param::kzone, Param::isolator, Param::snare, Param::backSpinSwitch,
                     Param::userSwitch, Param::bank2 })
        expected[on] = 1.0f;

    // Continuous controls are stored as a fraction of 255, so 128 is the middle step, and the 77
    // given to sub2 becomes 77/255.
    for (auto centred : { Param::isoMid, Param::isoHi, Param::kzoneLevel, Param::pitch, Param::sub1 })
        expected[centred] = 128.0f / 255.0f;

    const auto path = set.getFullPathName();
    expected[Param::sub2] = 77.0f / 255.0f;
    expected.settings = littleEndian (0, 1) + littleEndian (3, 4) + littleEndian (2, 4);
    expected.customization = sized (path.toStdString()) + sized (path.dropLastCharacters (4).toStdString() + "/")
                             + sized (set.loadFileAsString().toStdString());

    EXPECT_EQ (original.save(), expected.bytes());
    EXPECT_EQ (reopened.save().substr (0, 4), littleEndian (253, 4));
}

TEST_F (StateChunkTest, AProjectReopensAsItWasSavedAfterItsFileHasGone)
{
    const auto saved = original.save();
    // Only the QTD file goes; the wave stays. The customization must be kept in memory and travel
    // in the chunk, while the samples are read again from their path.
    ASSERT_TRUE (set.deleteFile());
    EXPECT_EQ (original.save(), saved);

    EXPECT_EQ (restoreLogging (reopened, saved), "");
    EXPECT_EQ (reopened.save(), saved);
    EXPECT_EQ (reopened.manager.getSampleName (1, 0), set.withFileExtension ("wav").getFileName());
    EXPECT_NEAR (bassDecibels (reopened), -6.0, 0.1);

    const auto sound = reopened.playPad (Param::kick);
    const auto sample = from (sound, seconds (0.02));
    EXPECT_NEAR (pitchHz (sample), 1000.0, 1.0);
    EXPECT_NEAR (amplitudeAt (sample, 1000.0), 0.5, 0.01);
}

TEST_F (StateChunkTest, ARestoreEndsInTheSavedValuesWhateverThePlayerIsDoing)
{
    original.automate (Param::echo, 1);
    original.automate (Param::roll, 1);
    original.hit (Param::snare);
    const auto saved = original.save();

    // Each list is switched on in order in a fresh plug-in, so that something is under way which
    // the restore has to end or override.
    const std::vector<Param> situations[] {
        { Param::gateDrive, Param::bpfEcho, Param::vinylBrakeSwitch, Param::bank4, Param::hihat },
        { Param::cutAdd, Param::reverbDown, Param::releaseLever },
        { Param::isolator, Param::echo, Param::releaseLever },
        { Param::bank2, Param::bankShift },
        { Param::roll, Param::overDub, Param::deleteButton },
        { Param::overDub, Param::kzoneTouch, Param::bankShift, Param::releaseLever },
    };

    for (const auto& situation : situations)
    {
        SCOPED_TRACE (&situation - situations);
        Instance busy;

        for (auto id : situation)
            busy.automate (id, 1);

        busy.restore (saved);
        busy.automate (Param::kzoneTouch, 0);
        EXPECT_EQ (busy.save(), saved);

        // The lever is not restored, so some of these players still hold it. Letting go must not
        // end the restored effects, neither at once nor after two blocks of audio.
        busy.automate (Param::releaseLever, 0);
        busy.play (silence (blocks (2)));
        busy.manager.deliverPending();
        EXPECT_EQ (busy.save(), saved);
        EXPECT_FALSE (busy.manager.controls().sequencerFlag (Param::roll));
    }
}

TEST_F (StateChunkTest, AnEffectThatWasSavedAsOffStopsEvenDuringARelease)
{
    const auto fresh = reopened.save();
    original.automate (Param::releaseLever, 2);
    original.restore (fresh);

    EXPECT_EQ (original.save(), fresh);
    // The lever stays in the player's hand: the restore ends the effects but leaves it at 2.
    EXPECT_EQ (original.value (Param::releaseLever), 2);
}

TEST_F (StateChunkTest, AReleaseThatEndedJustBeforeDoesNotEndARestoredEffect)
{
    const auto saved = original.save();
    original.automate (Param::releaseLever, 1);
    original.automate (Param::releaseLever, 0);
    original.restore (saved);
    // Two blocks give a release that is still waiting the chance to take effect; the isolator must
    // be on after them.
    original.play (silence (blocks (2)));

    EXPECT_EQ (original.value (Param::isolator), 1);
}

TEST_F (StateChunkTest, KeysAndTheStripAreNotRestoredAndTheClaimOnTheUnitEnds)
{
    HandMadeChunk chunk;
    const auto skipped = {
        Param::tap,  Param::nudgePlus,  Param::nudgeMinus,   Param::kick,         Param::overDub,
        Param::hold, Param::kzoneTouch, Param::releaseLever, Param::deleteButton, Param::muteButton
    };

    for (auto id : skipped)
        chunk[id] = 1.0f;

    chunk[Param::kzonePosition] = 1.0f;
    chunk[Param::bankShift] = 1.0f;
    // Gives the strip a position to lose: the result has to be noPad, neither this 2 nor the value
    // in the chunk.
    reopened.automate (Param::kzonePosition, 2);
    reopened.restore (chunk.bytes());

    for (auto id : skipped)
        EXPECT_EQ (reopened.value (id), 0) << infoOf (id).name;

    EXPECT_EQ (reopened.value (Param::kzoneDspPosition), noPad);
    EXPECT_EQ (reopened.value (Param::bankShift), 1);

    for (const auto& bytes : { chunk.bytes(), Bytes() })
    {
        reopened.manager.link.claimDevice (true);
        reopened.restore (bytes);
        EXPECT_EQ (reopened.manager.link.getSessionState(), SessionState::none);
    }
}

TEST_F (StateChunkTest, TheHostAndThePanelHearOfARestore)
{
    Witness witness (reopened);
    reopened.restore (original.save());
    reopened.manager.deliverPending();

    EXPECT_EQ (witness.toldHost[Param::sub2], 77.0f / 255.0f);
    EXPECT_EQ (witness.toldHost[Param::bank2], 1.0f);
    EXPECT_EQ (witness.openGestures, 0);
    EXPECT_EQ (witness.toldPanel[Param::sub2], 77);
    EXPECT_EQ (witness.toldPanel[Param::snare], 1);
    EXPECT_EQ (witness.toldPanel[Param::bank2], 1);
    EXPECT_THAT (witness.colours, testing::ElementsAre (3));
    EXPECT_EQ (witness.customizations, 1);
}

TEST_F (StateChunkTest, OnlyALoadThatSucceedsIsAnnouncedAndReturnsThePadsToTheDrums)
{
    Witness witness (original);
    EXPECT_EQ (original.manager.loadCustomizeFile (folder.write ("broken.QTD", "")), FileResult::corrupt);
    original.manager.deliverPending();
    EXPECT_EQ (witness.customizations, 0);
    EXPECT_EQ (original.value (Param::bank2), 1);
    // The refused file has an effect all the same: the bass is now more than 40 dB down, where the
    // set loaded before allows a cut of only 6 dB. Bank 2 stays selected, and nothing is
    // announced.
    EXPECT_LT (bassDecibels (original), -40.0);

    EXPECT_EQ (original.manager.loadCustomizeFile (set), FileResult::done);
    original.manager.deliverPending();
    EXPECT_EQ (witness.customizations, 1);
    EXPECT_THAT (witness.toldHost, testing::Contains (testing::Pair (Param::bank2, 0.0f)));
    EXPECT_NEAR (bassDecibels (original), -6.0, 0.1);
}

TEST_F (StateChunkTest, NewSamplesTakeOverFromAPlayingPadWithoutAClick)
{
    // At 52.5 Hz, the 0.1 s played before the change holds 5.25 waves, so the change falls near a
    // crest, where an abrupt end would make the largest step.
    const auto low = writeSet (folder, "low", 52.5);
    reopened.manager.loadCustomizeFile (low);
    reopened.automate (Param::bank2, 1);
    const auto project = reopened.save();

    const std::function<void()> changes[] { [&] { reopened.restore (project); },
                                            [&] { reopened.manager.loadCustomizeFile (set); } };

    for (const auto& change : changes)
    {
        reopened.play (silence (blocks (20)));
        auto sound = reopened.playPad (Param::kick);
        ASSERT_GT (sound.back().peak(), 0.3f) << "the change must come near the top of a wave";

        change();
        std::ranges::copy (reopened.play (silence (seconds (0.05))), std::back_inserter (sound));
        EXPECT_LT (largestStep (sound), 0.01f);
        // The old sound has to have faded out within 20 ms of the change.
        EXPECT_EQ (peak (from (sound, seconds (0.12))), 0.0f);
    }
}

TEST_F (StateChunkTest, AChunkWithoutUsableTextLeavesNothingOfThePreviousFile)
{
    const auto saved = original.save();
    const auto path = sized (set.getFullPathName().toStdString()) + sized ("");

    for (const auto& customization : { path + sized (""), path + sized ("<TVL-7742"), path + sized (document ("\xff")),
                                       littleEndian (-1, 4) + "x", Bytes() })
    {
        // Puts the previous file back for each case, so that there is always something to lose.
        original.restore (saved);
        original.restore (HandMadeChunk { .customization = customization }.bytes());
        original.play (silence (blocks (20)));

        // The paths go as well, even where the chunk has one: the state equals that of a chunk
        // with three empty texts.
        EXPECT_EQ (original.save(), HandMadeChunk {}.bytes());
        EXPECT_EQ (original.manager.getUserCustomizeTable(), factoryCustomizeTable);
        EXPECT_EQ (original.manager.getSampleName (1, 0), "");
        EXPECT_FALSE (original.manager.controls().bankHasSamples (1));
    }
}

TEST_F (StateChunkTest, AChunkFromAnotherSystemKeepsItsOptionsAndItsPaths)
{
    const auto text = exampleFile().loadFileAsString().toStdString();

    // A file of this machine at the stored path must not find its way into the project.
    const Bytes local =
        folder.write ("local.QTD", document ("")).getFullPathName().dropLastCharacters (4).toStdString();

    for (const Bytes& path :
         { Bytes ("C:\\sets\\club"), Bytes ("\\\\server\\club"), Bytes ("~nobody\\club"), Bytes ("sets/club"), local })
    {
        const auto chunk =
            HandMadeChunk { .customization = sized (path + ".QTD") + sized (path + "\\") + sized (text) }.bytes();
        EXPECT_EQ (restoreLogging (reopened, chunk), "") << "JUCE logs its assertions";
        EXPECT_NE (reopened.manager.getUserCustomizeTable(), factoryCustomizeTable);
        EXPECT_EQ (reopened.save(), chunk);
    }
}

TEST_F (StateChunkTest, DamageEndsTheRestoreWithOneLineInTheLog)
{
    const auto saved = original.save();
    // The outer size stays right, so the damage is found only when the reader gets to the tag.
    const auto withWrongTag = [&] (std::size_t offset) { return Bytes (saved).replace (offset, 4, "junk"); };

    const struct
    {
        Bytes chunk, line;
        bool parametersRestored, settingsRestored;
    } cases[] { { saved.substr (0, saved.size() - 1), "Data Size Error.\n", false, false },
                { saved + "x", "Data Size Error.\n", false, false },
                { withWrongTag (4), "Parameter Chunk Error.\n", false, false },
                { withWrongTag (220), "Setting Chunk Error.\n", true, false },
                { sized ("para" + littleEndian (-4, 4) + saved.substr (12, 208)), "Setting Chunk Error.\n", true,
                  false },
                { withWrongTag (237), "Custamize Chunk Error.\n", true, true } };

    for (const auto& [chunk, line, parametersRestored, settingsRestored] : cases)
    {
        Instance instance;
        // The example gives the plug-in a table of its own, which a damaged chunk must leave in
        // place.
        instance.manager.loadCustomizeFile (exampleFile());
        const auto table = instance.manager.getUserCustomizeTable();

        EXPECT_EQ (restoreLogging (instance, chunk), line);
        EXPECT_EQ (instance.value (Param::sub2) == 77, parametersRestored) << line;
        EXPECT_EQ (instance.manager.bodyColourSetting == BodyColour::platinum, settingsRestored) << line;
        EXPECT_EQ (instance.manager.getUserCustomizeTable(), table) << line;
        // Bank 2 stays off although the saved parameters turn it on, even in the cases where other
        // parameters are taken over.
        EXPECT_EQ (instance.value (Param::bank2), 0) << line;
    }
}

TEST_F (StateChunkTest, SurplusIsSkippedAndWildValuesAreTamed)
{
    HandMadeChunk chunk;
    chunk.values.push_back (0.1f);
    // The first byte is a flag: 200 counts as on and is saved again as 1. The "more" behind the
    // nine known bytes is ignored.
    chunk.settings = littleEndian (200, 1) + littleEndian (0, 4) + littleEndian (1, 4) + "more";
    // Too large, even infinite, becomes 1, negative becomes 0, and what is no number becomes
    // 128/255.
    chunk[Param::clap] = 1.0e30f;
    chunk[Param::isoLow] = INFINITY;
    chunk[Param::isoMid] = -3.0f;
    chunk[Param::isoHi] = NAN;

    HandMadeChunk expected;
    expected[Param::clap] = expected[Param::isoLow] = 1.0f;
    expected[Param::isoHi] = 128.0f / 255.0f;

    // The log receives the surplus 53rd value, with nine digits, as 0.1f is not exactly 0.1.
    EXPECT_EQ (restoreLogging (original, chunk.bytes()), "0.100000001\n");
    EXPECT_EQ (original.save(), expected.bytes());
}

TEST_F (StateChunkTest, DamagedChunksLeaveAPlugInThatPlaysAndSaves)
{
    // A short sample keeps the rounds quick.
    folder.write (set.withFileExtension ("wav").getFileName(), WaveFormat {}.file (noise (0.5f, 50)));
    // Leaves out the outer size, which is added afresh for each damaged copy; a stale one would
    // end the round at the size check.
    const auto content = original.save().substr (4);
    const auto input = noise (0.5f, blocks (1));
    std::mt19937 random (1);

    // The first half cuts the content at every length from 0 up, the second makes random damage.
    for (std::size_t round = 0; round < 2 * content.size(); ++round)
    {
        restoreLogging (reopened,
                        sized (round < content.size() ? content.substr (0, round) : mutated (content, random)));
        reopened.manager.deliverPending();
        ASSERT_TRUE (std::isfinite (peak (reopened.play (input))));

        const auto saved = reopened.save();
        // Whatever survives the damage has to be a valid state itself: it restores elsewhere
        // without a log entry and saves to the same bytes.
        ASSERT_EQ (restoreLogging (original, saved), "");
        ASSERT_EQ (original.save(), saved) << round;
    }
}
} // namespace tvl::test
