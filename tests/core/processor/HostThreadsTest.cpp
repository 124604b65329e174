/*
 * Lets a host, a user at the panel, project saves and audio work on one processor at once, then
 * checks what must hold however they interleave. Three threads repeat random steps while the
 * test's own thread works the panel and delivers messages. A listener counts gesture calls out of
 * turn all the while; the exclusive groups are checked once the threads have ended, so that no
 * write is under way.
 */
#include "support/MessageLoop.h"
#include "support/ProcessorRig.h"

#include <gmock/gmock.h>

#include <array>
#include <random>
#include <thread>

namespace tvl::test
{
namespace
{
/** Counts what would upset a host that records automation: a begin inside a gesture, or an end outside one. */
struct GestureWatch : juce::AudioProcessorListener
{
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        // exchange() returns the former state in the same step, so two begins that arrive together
        // cannot both find the gesture closed.
        outOfTurn += open[index].exchange (true) ? 1 : 0;
    }

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        outOfTurn += open[index].exchange (false) ? 0 : 1;
    }

    /** Some hosts write every value straight back. */
    void audioProcessorParameterChanged (juce::AudioProcessor* processor, int index, float value) override
    {
        // setValue() is the host's way in; setValueNotifyingHost() would call the listeners again
        // from within this call.
        processor->getParameters()[index]->setValue (value);
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::array<std::atomic<bool>, numHostParams> open {};
    std::atomic<int> outOfTurn = 0;
};

// Unseeded, the engine starts from its standard default, so the draws repeat from run to run,
// though the interleaving of the threads does not.
struct Dice
{
    Param control() { return hostParams[static_cast<int> (random() % numHostParams)]; }
    int valueFor (Param id) { return static_cast<int> (random() % (infoOf (id).maximum + 1)); }

    std::mt19937 random;
};

/** Repeats a step on a thread of its own for as long as it lives. */
std::jthread keepDoing (unsigned seed, const std::function<void (Dice&)>& step)
{
    // The lambda copies the step, so the function passed in may go, but what that refers to must
    // outlive the thread. The destructor asks for a stop and then joins.
    return std::jthread (
        [=] (const std::stop_token& stop)
        {
            for (Dice dice { std::mt19937 (seed) }; ! stop.stop_requested(); std::this_thread::yield())
                step (dice);
        });
}

void workThePanel (ProcessorRig& rig, Dice& dice)
{
    const auto id = dice.control();

    if (isSlideSwitch (id))
        rig.manager.pressButton (id);
    else if (infoOf (id).isButton())
        rig.manager.toggleButton (id);
    else if (id == Param::kzonePosition)
        rig.manager.setRawValue (Param::kzoneDspPosition, dice.valueFor (id) - 1);
    else
        rig.manager.setRawValue (id, dice.valueFor (id));

    // This follows each move, whether or not it began a gesture; an end passed on to the host
    // without a begin would be counted by the watch.
    rig.processor->endParameterGesture (id);
}

// The sum is a count because each member of these groups is 0 or 1.
int numOn (const ControlState& state, ParamRange group)
{
    int count = 0;

    for (auto id : group)
        count += state.value (id);

    return count;
}
} // namespace

TEST (ProcessorThreads, HostWritesThePanelProjectsAndAudioAllAtOnceLeaveGroupsAndGesturesInOrder)
{
    // Declared before the rig, so that it outlives the processor that calls it.
    GestureWatch watch;
    ProcessorRig rig;
    rig.processor->addListener (&watch);

    const auto input = noise (0.25f, 64);
    std::atomic<int> blocks = 0, restores = 0;

    const auto write = [&] (Dice& dice)
    {
        const auto id = dice.control();
        rig.automate (id, dice.valueFor (id));
    };

    const auto writeAndPlay = [&] (Dice& dice)
    {
        write (dice);
        EXPECT_TRUE (std::isfinite (peak (rig.play (input))));
        ++blocks;
    };

    const auto saveAndRestore = [&] (Dice&)
    {
        juce::MemoryBlock project;
        rig.processor->getStateInformation (project);
        rig.processor->setStateInformation (project.getData(), static_cast<int> (project.getSize()));
        ++restores;
    };

    {
        const std::array threads { keepDoing (1, writeAndPlay), keepDoing (2, write), keepDoing (3, saveAndRestore) };
        Dice dice;

        // Goes on until each kind of work has had a fair share, however the threads are scheduled:
        // 500 moves, 500 blocks and 20 restores.
        for (int moves = 0; moves < 500 || blocks < 500 || restores < 20; ++moves)
        {
            workThePanel (rig, dice);
            deliverMessages();
        }
    }

    for (auto group : { isolateButtons, sceneButtons, releaseSwitch, settingSwitch, bankButtons, editButtons })
        EXPECT_LE (numOn (rig.manager.controls(), group), 1) << infoOf (group.first).name;

    EXPECT_EQ (watch.outOfTurn, 0);
    // Ends of gestures may still be waiting in the message loop, so this keeps it running until
    // they arrive.
    EXPECT_TRUE (runUntil ([&] { return std::ranges::none_of (watch.open, std::identity {}); }));
}
} // namespace tvl::test
