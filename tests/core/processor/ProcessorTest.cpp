/*
 * Runs the whole processor in a rig and checks what its surroundings hear of it: the host through
 * HostLog, the panel through PanelLog. Most tests attach a log, change controls or play audio,
 * deliver the pending messages by hand and compare the log with an exact list. The last test
 * instead lets an audio thread and the message side work against each other.
 */
#include "Performance.h"
#include "support/MessageLoop.h"

#include <random>
#include <thread>

namespace tvl::test
{
namespace
{
using testing::ElementsAre;

/** Moves any control anywhere, with a liking for the K-ZONE. */
void moveAControl (ProcessorRig& rig, std::mt19937& random)
{
    // Half of the picks fall between Roll and the K-ZONE's touch, the others anywhere in the
    // host's range.
    const auto range = random() % 2 == 0 ? ParamRange { Param::roll, Param::kzoneTouch } : hostParams;
    const auto id = range[static_cast<int> (random() % range.size())];
    // The modulus is one more than the maximum, so the maximum itself can come up.
    rig.automate (id, static_cast<int> (random() % (infoOf (id).maximum + 1)));
}

// Listens from construction to destruction, so the manager must outlive it; the tests declare the
// log after its rig. Displays and steps pile up in order, while `blinks` holds just the latest
// state.
struct PanelLog : ParameterListener
{
    explicit PanelLog (ParameterManager& toWatch) : manager (toWatch) { manager.addListener (this); }
    ~PanelLog() override { manager.removeListener (this); }

    void displayValueChanged (ParameterManager&, Display id, int value) override { displays.emplace_back (id, value); }

    void displayBlinkChanged (ParameterManager&, Display, bool blinking) override { blinks = blinking; }

    void sequencerTrackFlagsChanged (ParameterManager&, int tracks, SequencerEvent event) override
    {
        if (event == SequencerEvent::stepPlayed)
            steps.push_back (tracks);
    }

    ParameterManager& manager;
    std::vector<std::pair<Display, int>> displays;
    std::vector<int> steps;
    bool blinks = false;
};

// Writes values and gestures into one list, so that their order can be checked too. It never takes
// itself off the processor, so it must be declared before the rig and outlive it.
struct HostLog : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        note (juce::String (value), index);
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        note ("begin", index);
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { note ("end", index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void note (const juce::String& what, int index)
    {
        lines.push_back (std::to_string (index) + " " + what.toStdString());
    }

    std::vector<std::string> lines;
};
} // namespace

TEST (Processor, TheHostHearsOneGestureAroundAKnobsDragHoweverOftenItIsOpenedOrClosed)
{
    HostLog log;
    ProcessorRig rig;
    rig.processor->addListener (&log);

    // No gesture is open yet, so this end must leave no line, and neither must the second of the
    // two below.
    rig.processor->endParameterGesture (Param::pitch);
    rig.processor->beginParameterGesture (Param::pitch);
    rig.manager.setRawValue (Param::pitch, 0);
    rig.manager.setRawValue (Param::pitch, 255);
    rig.processor->endParameterGesture (Param::pitch);
    rig.processor->endParameterGesture (Param::pitch);
    rig.processor->beginParameterGesture (Param::kzoneDspPosition);

    EXPECT_THAT (log.lines, ElementsAre ("24 begin", "24 0", "24 1", "24 end"));
}

TEST (Processor, APlugInClosedWhileAKnobIsStillTurningLetsGoOfItFirst)
{
    HostLog log;
    auto rig = std::make_unique<ProcessorRig>();
    rig->processor->addListener (&log);

    // No gesture was begun here, so the value opens one by itself, and it is still open when the
    // rig goes. The value 200 of 255 reaches the host as 0.784314.
    rig->manager.setRawValue (Param::sceneVolume, 200);
    rig->processor->beginParameterGesture (Param::pitch);
    rig.reset();

    EXPECT_THAT (log.lines, ElementsAre ("27 begin", "27 0.784314", "24 begin", "24 end", "27 end"));
}

TEST (Processor, TheHostHearsBeginValueEndForEachButtonThatAClickChanges)
{
    HostLog log;
    ProcessorRig rig;
    rig.automate (Param::echo, 1);
    // Added after echo is on, so the log starts with the click. Noise then puts echo out, and the
    // host hears of 31 going off before 32 comes on.
    rig.processor->addListener (&log);

    rig.manager.toggleButton (Param::noise);

    EXPECT_THAT (log.lines, ElementsAre ("31 begin", "31 0", "31 end", "32 begin", "32 1", "32 end"));
}

TEST (Processor, TheTempoBlinksWhileAHostThatWasPlayingHasProcessingSwitchedOff)
{
    ProcessorRig rig;
    PanelLog panel (rig.manager);

    rig.processor->releaseResources();
    rig.manager.refreshAll();
    EXPECT_TRUE (panel.blinks);

    rig.processor->prepareToPlay (engineRateHz, blockFrames);
    rig.manager.refreshAll();
    EXPECT_FALSE (panel.blinks);
}

TEST (Processor, ThePanelGetsTheHostsTempoAndEvery451BlocksTheLoudestLevels)
{
    ProcessorRig rig;
    PanelLog log (rig.manager);
    rig.playHead.bpm = 127.6;

    rig.play (silence (blocks (10)));
    rig.play (constant (4.0f, blocks (1)));
    // These make 10 + 1 + 439 = 450 blocks, one short of a meter report. The loud block is the
    // eleventh, so its level has to be kept through all the silence after it.
    rig.play (silence (blocks (439)));
    rig.processor->handleAsyncUpdate();
    rig.manager.deliverPending();
    EXPECT_THAT (log.displays, ElementsAre (std::pair (Display::sevenSegments, 128)));

    log.displays.clear();
    rig.play (silence (blocks (1)));
    ASSERT_TRUE (runUntil ([&] { return log.displays.size() == 2; }));
    EXPECT_THAT (log.displays,
                 ElementsAre (std::pair (Display::inputLevelMeter, 11), std::pair (Display::outputLevelMeter, 11)));
}

TEST (Processor, ThePanelSeesThePatternsStepsComeAndGo)
{
    Performance performance;
    PanelLog log (performance.manager);
    performance.automate (Param::overDub, 1);
    performance.hitAt (0.3, Param::snare);
    performance.playUntil (4.5);
    performance.processor->handleAsyncUpdate();

    // The zero is a step without tracks: the panel must also hear when the snare's step is over.
    EXPECT_THAT (log.steps, ElementsAre (trackBitOf (Param::snare), 0));
}

TEST (Processor, DenormalsAreFlushedToZero)
{
    ProcessorRig rig;
    // The input lies below the smallest normal float, about 1.2e-38, and the output must be
    // exactly zero rather than merely tiny.
    EXPECT_EQ (peak (rig.play (constant (1.0e-40f, blocks (20)))), 0.0f);
}

TEST (ProcessorThreads, WildAutomationFromBeforeTheSongWhileThePanelWorksAndSamplesAreReplacedStaysFinite)
{
    Performance rig (44100.0);
    rig.playHead.ppq = -3.3;
    rig.blockLengths = ProcessorRig::ragged (200);
    std::atomic<bool> done = false;

    // Declared last, so it is joined before the rig and the flag that it uses are destroyed.
    std::jthread audioThread (
        [&]
        {
            // The fixed seed repeats the same moves on each run, though not the way the two
            // threads interleave.
            std::mt19937 random (2);
            const auto input = noise (0.25f, 200);

            for (int call = 0; call < 2000; ++call)
            {
                moveAControl (rig, random);
                // This must not be an ASSERT, which would return from the lambda on failure:
                // `done` would stay false and the loop below would never end.
                EXPECT_TRUE (std::isfinite (peak (rig.play (input))));
            }

            done = true;
        });

    for (int turn = 0; ! done; ++turn)
    {
        // Each turn hands over a new set of banks while the other thread may be playing the last
        // one.
        rig.loadBlips();
        rig.manager.toggleButton (turn % 2 == 0 ? Param::overDub : Param::echo);
        rig.processor->handleAsyncUpdate();
    }
}
} // namespace tvl::test
