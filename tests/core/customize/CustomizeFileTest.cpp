/*
 * Loads customize documents written on the spot and checks which samples, names and slot data come
 * out. The fixture writes sound files and a club.QTD into a scratch folder, loads that document,
 * and reads the slots back with banks and slots counted from 1. A ramp whose frames tell their
 * position shows exactly which stretch was loaded, while sine tones show that pitch and level
 * survive a change of format. Further tests cover the room in a bank, tempo sync, replacement
 * samples, relative paths and failed loads.
 */
#include "customize/CustomizeFile.h"

#include "Fixtures.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace tvl::test
{
namespace
{
// An end beyond every file used here, so a slot runs to its file's last frame. Twice this still
// fits into a 32-bit int.
constexpr int wholeFile = 1'000'000'000;

/** Each frame tells its own position. */
Signal counting (int frames)
{
    Signal signal;

    // Steps of 1/32768 are whole 16-bit sample values, so the ramp can be compared for equality
    // after a trip through such a file.
    for (int i = 0; i < frames; ++i)
        signal.push_back (Frame { 1.0f, -1.0f } * (static_cast<float> (i) / 32768.0f));

    return signal;
}

Signal rightSideOf (Signal signal)
{
    // With the right channel on both sides, the measurements made on the left one can be used for
    // it too.
    for (auto& frame : signal)
        frame = Frame::mono (frame.right);

    return signal;
}

struct CustomizeFileTest : testing::Test
{
    juce::String write (const juce::String& name, const Bytes& content) const
    {
        return folder.write (name, content).getFullPathName();
    }

    FileResult load (const Bytes& text) { return file.load (folder.write ("club.QTD", text)); }
    // A failed assertion leaves only this function, and the calling test goes on.
    void loadSlots (const Bytes& slots) { ASSERT_EQ (load (document (samplerSection (slots))), FileResult::done); }

    /** Banks and slots count from 1 here, as in the file. */
    Signal samples (int bank, int slot) const
    {
        return file.getCustomization().banks->slots[SampleBanks::slotIndex (bank - 1, slot - 1)];
    }

    SlotInfo info (int bank, int slot) const { return file.getCustomization().slot (bank - 1, slot - 1); }
    juce::String name (int bank, int slot) const { return file.getSampleName (bank - 1, slot - 1); }

    void expectEmpty (int bank, int slot) const
    {
        // A slot without sound must also have default data and no name, so that nothing of a
        // rejected sample shows.
        EXPECT_TRUE (samples (bank, slot).empty() && info (bank, slot) == SlotInfo {} && name (bank, slot).isEmpty())
            << "bank " << bank << ", slot " << slot;
    }

    /** A tenth of a second at half scale: 1 kHz on the left and, in stereo, 1.5 kHz on the right. */
    void expectTonesIn (const juce::String& path, int channels)
    {
        loadSlots (slotElement (3, 2, path, 0, wholeFile));
        const auto left = samples (3, 2);
        // The tolerance covers lengths that are cut to whole frames: at 11025 Hz a tenth of a
        // second is 1102 frames, not 1102.5.
        ASSERT_NEAR (static_cast<double> (left.size()), seconds (0.1), 5.0);

        // A mono file must sound the same on both sides, so its right side is also expected at
        // 1000 Hz.
        for (auto [side, toneHz] :
             { std::pair { left, 1000.0 }, { rightSideOf (left), channels == 1 ? 1000.0 : 1500.0 } })
        {
            // Both ends are left out, so that the edges of the tone do not disturb the
            // measurement.
            EXPECT_NEAR (pitchHz (between (side, 200, 4600)), toneHz, 0.5);
            EXPECT_NEAR (decibels (amplitudeAt (between (side, 200, 4600), toneHz) / 0.5), 0.0, 0.05);
        }
    }

    ScratchFolder folder;
    CustomizeFile file;
    const Signal ramp = counting (3000);
    // Made from the ramp, so it has to be declared after it.
    const Bytes rampFile = WaveFormat {}.file (ramp);
};
} // namespace

TEST_F (CustomizeFileTest, SamplesOfEveryFormatKeepTheirPitchAndLevel)
{
    for (int rateHz : { 11025, 22050, 22254, 44100, 48000, 88200, 96000 })
    {
        auto tones = sine (1000.0, 0.5f, rateHz / 10, rateHz);
        const auto right = sine (1500.0, 0.5f, rateHz / 10, rateHz);

        for (std::size_t i = 0; i < tones.size(); ++i)
            tones[i].right = right[i].right;

        // In a WAVE header codec 1 is integer PCM and codec 3 is floating point.
        for (auto [codec, bits] : { std::pair { 1, 8 }, { 1, 16 }, { 1, 24 }, { 1, 32 }, { 3, 32 } })
        {
            for (int channels : { 1, 2 })
            {
                SCOPED_TRACE (testing::Message() << rateHz << " Hz, " << bits << " bits, " << channels << " channels");
                const WaveFormat format { codec, bits, channels, rateHz };
                expectTonesIn (write ("riff.wav", format.file (tones)), channels);
                expectTonesIn (write ("rf64.wav", rf64File (format.chunk(), format.encode (tones))), channels);
            }
        }
    }
}

TEST_F (CustomizeFileTest, SamplesThatSoxWroteKeepTheirPitchAndLevel)
{
    // The six-channel file must still give 1000 Hz on the left and 1500 Hz on the right.
    const std::pair<const char*, int> formats[] { { "-r 22050 -e unsigned -b 8", 1 }, { "-r 44100 -e signed -b 16", 2 },
                                                  { "-r 48000 -e signed -b 24", 1 },  { "-r 96000 -e signed -b 24", 2 },
                                                  { "-r 88200 -e signed -b 32", 2 },  { "-r 32000 -e float -b 32", 2 },
                                                  { "-r 44100 -e signed -b 16", 6 } };
    const auto path = folder.root.getChildFile ("sox.wav").getFullPathName();

    if (std::system ("sox --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "sox is not installed";

    for (auto [format, channels] : formats)
    {
        // The option -D turns dithering off, and vol 0.5 gives the half scale that expectTonesIn()
        // measures against.
        const auto command = "sox -D -c " + juce::String (channels) + " -n " + format + " " + path.quoted()
                             + " synth 0.1 sine 1000 sine 1500 vol 0.5";
        SCOPED_TRACE (command);
        ASSERT_EQ (std::system (command.toRawUTF8()), 0);
        expectTonesIn (path, channels);
    }
}

TEST_F (CustomizeFileTest, ASlotPlaysFromStartToEndWithinWhatTheFileHolds)
{
    const auto path = write ("ramp.wav", rampFile);
    // The end is exclusive and both ends are held within the file's 3000 frames. So -7 to
    // wholeFile gives the whole ramp, while 500 to 500, or a start past the end, gives an empty
    // slot.
    loadSlots (slotElement (1, 1, path, 1000, 2000) + slotElement (1, 3, path, -7, wholeFile)
               + slotElement (2, 1, path, 500, 500) + slotElement (2, 2, path, wholeFile, 2 * wholeFile));

    EXPECT_THAT (samples (1, 1), testing::ElementsAreArray (between (ramp, 1000, 2000)));
    EXPECT_EQ (info (1, 1), (SlotInfo { .loaded = true, .start = 1000, .end = 2000, .sampleRateHz = 48000 }));
    EXPECT_EQ (name (1, 1), "ramp.wav");
    EXPECT_EQ (samples (1, 3), ramp);
    EXPECT_EQ (info (1, 3).end - info (1, 3).start, 3000);
    expectEmpty (1, 2);
    expectEmpty (2, 1);
    expectEmpty (2, 2);
}

TEST_F (CustomizeFileTest, TheSlotsOfABankShareItsRoom)
{
    // At 8 bits and one channel a frame is one byte, so this file has 500,000 frames.
    const auto path = write ("long.wav", riffFile (WaveFormat { .bits = 8, .channels = 1 }.chunk()
                                                   + riffChunk ("data", Bytes (500'000, 'x'))));
    // The first two slots fill the bank: 500,000 + 286,432 = 786,432 frames. The second is cut
    // short but still counts as loaded, and the third does not get even its one frame. Bank 2 has
    // room of its own.
    loadSlots (slotElement (1, 1, path, 0, wholeFile) + slotElement (1, 2, path, 0, wholeFile)
               + slotElement (1, 3, path, 0, 1) + slotElement (2, 1, path, 0, 10));

    EXPECT_EQ (samples (1, 1).size(), 500'000u);
    EXPECT_EQ (samples (1, 2).size(), 286'432u);
    EXPECT_TRUE (info (1, 2).loaded);
    expectEmpty (1, 3);
    EXPECT_EQ (samples (2, 1).size(), 10u);
}

TEST_F (CustomizeFileTest, OnlyABanksFirstSlotSyncsAndOnlyFrom40Bpm)
{
    const auto withTempo = [&] (int bank, int slot, int tempo, bool sync)
    {
        const auto wave = WaveFormat {}.file (ramp, tempoChunk (tempo, sync));
        return slotElement (bank, slot, write (juce::String (bank * 10 + slot) + ".wav", wave), 0, wholeFile);
    };

    // Tempos are in hundredths of a BPM. Only the first slot meets every condition; each of the
    // others breaks one: it is not first in its bank, it is at 39.99 BPM, or its file does not ask
    // for sync.
    loadSlots (withTempo (1, 1, 4000, true) + withTempo (1, 2, 12000, true) + withTempo (2, 1, 3999, true)
               + withTempo (3, 1, 12000, false));

    EXPECT_TRUE (info (1, 1).sync);
    EXPECT_FALSE (info (1, 2).sync || info (2, 1).sync || info (3, 1).sync);
    // A slot that may not sync still keeps its tempo.
    EXPECT_EQ (info (1, 2).tempo, 12000);
}

TEST_F (CustomizeFileTest, OnlyAMissingSampleIsReplacedFromTheSampleFolder)
{
    // The digits are bank and slot, and the folder is named after club.QTD. Bank 1 gets
    // replacements as well, to show that they go unused when the named path exists or the document
    // has no such slot.
    for (auto slot : { "11", "12", "13", "14", "23", "24" })
        write (juce::String ("club/Sampler") + slot + ".wav", rampFile);

    const auto pipe = folder.root.getChildFile ("pipe.wav").getFullPathName();
    // Opening a pipe without a writer blocks, and /dev/zero has no end, so reading either like a
    // plain file would hang the test.
    ASSERT_EQ (mkfifo (pipe.toRawUTF8(), 0600), 0);

    loadSlots (slotElement (2, 3, "D:\\missing\\kick.wav", 5, 6) + slotElement (2, 4, "~\\snare.wav", 0, 0)
               + slotElement (1, 2, write ("broken.wav", "RIFF"), 0, 9) + slotElement (1, 3, pipe, 0, 9)
               + slotElement (1, 4, "/dev/zero", 0, 9) + slotElement (3, 1, "/missing/clap.wav", 0, 9));

    // The replacement is taken whole, although the slot asked for frames 5 to 6 only. The name
    // still comes from the missing path, whether its separators are Windows ones or not.
    EXPECT_EQ (samples (2, 3), ramp);
    EXPECT_EQ (name (2, 3), "kick.wav");
    EXPECT_EQ (name (2, 4), "snare.wav");

    for (int slot = 1; slot <= 4; ++slot)
        expectEmpty (1, slot);

    expectEmpty (3, 1);
}

TEST_F (CustomizeFileTest, AFileWithASecondDocumentTakesEverySampleFromTheSampleFolder)
{
    write ("club/Sampler11.wav", rampFile);
    write ("club/Sampler44.wav", rampFile);
    const auto named = write ("named.wav", WaveFormat {}.file (constant (0.5f, 10)));
    load (document (samplerSection (slotElement (1, 1, named, 0, 5) + slotElement (1, 2, named, 0, 5)))
          + document ("", "1.1"));

    // Slot 1 of bank 1 plays the replacement under the name from the document. Slot 4 of bank 4 is
    // not in the document, so it is named after its replacement. Slot 2 of bank 1 has no
    // replacement and stays empty, although the file it names exists.
    EXPECT_EQ (samples (1, 1), ramp);
    EXPECT_EQ (name (1, 1), "named.wav");
    EXPECT_EQ (name (4, 4), "Sampler44.wav");
    expectEmpty (1, 2);
}

TEST_F (CustomizeFileTest, ARelativePathStartsAtTheWorkingDirectory)
{
    const auto sample = folder.write ("ramp.wav", rampFile);
    // The second path names a file that lies beside the document but not in the working directory,
    // so it is not found.
    loadSlots (slotElement (1, 1, sample.getRelativePathFrom (juce::File::getCurrentWorkingDirectory()), 0, wholeFile)
               + slotElement (1, 2, "ramp.wav", 0, wholeFile));

    EXPECT_EQ (samples (1, 1), ramp);
    expectEmpty (1, 2);
}

TEST_F (CustomizeFileTest, AFailedLoadResetsTheOptionsButLosesNeitherSamplesNorSource)
{
    const auto text = exampleFile().loadFileAsString();
    write ("club/Sampler11.wav", rampFile);
    ASSERT_EQ (load (text.toStdString()), FileResult::done);

    const auto root = folder.root.getFullPathName();
    const CustomizeSource source { root + "/club.QTD", root + "/club/", text };
    EXPECT_EQ (file.getSource(), source);

    // A file that cannot be found leaves the options as they were; one that is found but cannot be
    // parsed puts the factory table back.
    EXPECT_EQ (file.load (folder.root.getChildFile ("missing.QTD")), FileResult::corrupt);
    EXPECT_NE (file.getCustomization().table, factoryCustomizeTable);

    EXPECT_EQ (file.load (folder.write ("broken.QTD", "<TVL-7742")), FileResult::corrupt);
    EXPECT_EQ (file.getCustomization().table, factoryCustomizeTable);
    // The name is cleared with the options, while the sound stays in its slot and the source still
    // describes the last good load.
    EXPECT_EQ (name (1, 1), "");
    EXPECT_EQ (samples (1, 1), ramp);
    EXPECT_EQ (file.getSource(), source);
}
} // namespace tvl::test
