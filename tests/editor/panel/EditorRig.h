#pragma once

#include "panel/Tvl7742pluginAudioProcessorEditor.h"
#include "support/ManagerRig.h"
#include "support/MessageLoop.h"
#include "support/ProcessorRig.h"
#include "support/TestWindow.h"

#include <gmock/gmock.h>

namespace tvl::test
{
using Texts = std::vector<std::string>;

/** A playing instance with its editor open in a real window. The time of the editor and of the ParameterManager
    stands still until it is advanced. */
struct EditorRig : ProcessorRig, private juce::AudioProcessorListener
{
    EditorRig() : EditorRig (new WoundTimers()) {}
    ~EditorRig() override;

    void openEditor();
    void closeEditor() { editor.reset(); }

    /** Lets everything that is on its way reach the panel. */
    void settle();
    void advance (int milliseconds);

    /** These settle afterwards. */
    void hostWrites (Param, int value);
    void click (juce::Component&);
    void click (Param id) { click (controls().get<juce::Component> (id)); }
    void click (Control control) { click (controls().get (control)); }
    void press (juce::Component&, float across = 0.5f, float down = 0.5f);
    void release();

    /** Loads a customization file with these sections, whose slots may name any of the samples, and then whatever
        further documents the file is to hold. */
    void load (const std::string& sections, const Texts& sampleNames = {}, bool samplesLoop = false,
               const std::string& furtherDocuments = {});

    const PanelControls& controls() const { return editor->controls; }
    int value (Param id) const { return manager.controls().value (id); }
    Texts textsOf (std::initializer_list<Control> labels) const;
    Texts trackTexts() const;

    /** A letter for each key: L is lit, - plain, d dim, and * blinks. */
    std::string lights (ParamRange keys) const;
    std::string light (Param key) const { return lights ({ key, key }); }

    /** What the host has heard since the last time of asking. */
    Texts takeHostNotes() { return std::exchange (hostNotes, {}); }

    WoundTimers* timers = nullptr;
    WoundTimers* const managerTimers;
    std::unique_ptr<Tvl7742pluginAudioProcessorEditor> editor;
    std::optional<TestWindow> window;

private:
    explicit EditorRig (WoundTimers* managerClock);

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float normalised) override;
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    Texts hostNotes;
};

/** For load(): a bank's first slots, one for each name. Banks count from 1. */
std::string bankOf (int bank, const Texts& sampleNames);
} // namespace tvl::test
