/*
 * Runs a processor and its editor in a test window, with clocks that move only when told to. Input
 * goes in through the host, the mouse or a customization file, and settle() then carries its
 * effects to the panel before a test reads texts or lights. The rig also listens to the processor
 * and notes what a host would hear.
 */
#include "EditorRig.h"

#include "core/customize/Fixtures.h"

namespace tvl::test
{
namespace
{
// Shared by load() and bankOf(), so that the slots state the same length as the sample files
// written for them.
constexpr int sampleFrames = 4800;

// Relies on the host's parameter index being equal to the value of Param.
const ParameterInfo& infoAt (int index)
{
    return infoOf (static_cast<Param> (index));
}
} // namespace

EditorRig::EditorRig (WoundTimers* managerClock)
    : ProcessorRig (
        engineRateHz, 2,
        [this] (Tvl7742pluginAudioProcessor& owner)
        {
            auto wound = std::make_unique<WoundTimers>();
            // The editor owns its clock, so this pointer is renewed with each editor and is valid
            // only as long as that editor lives.
            timers = wound.get();
            return std::make_unique<Tvl7742pluginAudioProcessorEditor> (owner, std::move (wound));
        },
        std::unique_ptr<Timers> (managerClock)),
      managerTimers (managerClock)
{
    processor->addListener (this);
    openEditor();
}

EditorRig::~EditorRig()
{
    processor->removeListener (this);
}

void EditorRig::openEditor()
{
    // The window refers to the editor and has to go first. The old editor is then deleted before
    // its successor is built, not after.
    window.reset();
    editor.reset();
    editor.reset (dynamic_cast<Tvl7742pluginAudioProcessorEditor*> (processor->createEditor()));
    window.emplace (*editor);
    settle();
}

void EditorRig::settle()
{
    processor->handleAsyncUpdate();
    manager.deliverPending();
    deliverMessages();
}

void EditorRig::advance (int milliseconds)
{
    // Single steps keep the two clocks within a millisecond of each other, however long the time
    // asked for.
    for (int ms = 0; ms < milliseconds; ++ms)
    {
        timers->advance (1);
        managerTimers->advance (1);
    }

    settle();
}

void EditorRig::hostWrites (Param id, int newValue)
{
    automate (id, newValue);
    settle();
}

void EditorRig::click (juce::Component& target)
{
    window->click (target);
    settle();
}

void EditorRig::press (juce::Component& target, float across, float down)
{
    // The two fractions run from the left and top edges, so 0.5 and 0.5 hit the centre. The button
    // stays down until release().
    window->press (target, target.getLocalBounds().getRelativePoint (across, down));
    settle();
}

void EditorRig::release()
{
    window->release();
    settle();
}

void EditorRig::load (const std::string& sections, const Texts& sampleNames, bool samplesLoop,
                      const std::string& furtherDocuments)
{
    const ScratchFolder folder;
    const auto before = juce::File::getCurrentWorkingDirectory();

    for (const auto& name : sampleNames)
        folder.write (name, WaveFormat().file (silence (sampleFrames), tempoChunk (12000, samplesLoop)));

    // Lets sample names without a path resolve to the files just written. The old directory is
    // restored before the folder goes out of scope.
    folder.root.setAsCurrentWorkingDirectory();
    EXPECT_EQ (manager.loadCustomizeFile (folder.write ("set.QTD", document (sections) + furtherDocuments)),
               FileResult::done);
    before.setAsCurrentWorkingDirectory();
    settle();
}

Texts EditorRig::textsOf (std::initializer_list<Control> labels) const
{
    Texts texts;

    for (auto label : labels)
        texts.push_back (controls().get<juce::Label> (label).getText().toStdString());

    return texts;
}

Texts EditorRig::trackTexts() const
{
    Texts texts;

    for (auto id : trackButtons)
        texts.push_back (controls().key (id).getLabel()->getText().toStdString());

    return texts;
}

std::string EditorRig::lights (ParamRange keys) const
{
    std::string letters;

    for (auto id : keys)
    {
        const auto& key = controls().key (id);
        // Blinking hides the lit mode. Otherwise the mode's value picks the letter: 0 gives -, 1
        // gives L and 2 gives d.
        letters += key.getBlinkState() != BlinkState::steady ? '*' : "-Ld"[static_cast<int> (key.getLitMode())];
    }

    return letters;
}

void EditorRig::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float normalised)
{
    const auto& info = infoAt (index);
    hostNotes.push_back (std::string (info.name) + "=" + std::to_string (info.valueOf (normalised)));
}

void EditorRig::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    hostNotes.push_back (std::string ("begin ") + infoAt (index).name);
}

void EditorRig::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    hostNotes.push_back (std::string ("end ") + infoAt (index).name);
}

std::string bankOf (int bank, const Texts& sampleNames)
{
    std::string slots;

    // Slots count from 1, so two names fill slots 1 and 2.
    for (int slot = 1; const auto& name : sampleNames)
        slots += slotElement (bank, slot++, name, 0, sampleFrames);

    return samplerSection (slots);
}
} // namespace tvl::test
