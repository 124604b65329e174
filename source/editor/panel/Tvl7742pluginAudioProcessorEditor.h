#pragma once

#include "panel/ControlRules.h"
#include "panel/Gestures.h"
#include "panel/SettingsDialogue.h"
#include "processor/Tvl7742pluginAudioProcessor.h"

namespace tvl
{
/** The plug-in's window. It paints the chassis, and joins the parts that do the rest:

        mouse -> Gestures -> ParameterManager -> EditorEventQueue -> ControlRules -> PanelControls

    It shows the parameters once ParameterManager::refreshAll() has run, which the processor sees to. Message thread.
*/
class Tvl7742pluginAudioProcessorEditor final : public juce::AudioProcessorEditor
{
    // The panel's clock, which the controls take their own timers from, so it comes before them and goes after.
    const std::unique_ptr<Timers> timers;

public:
    explicit Tvl7742pluginAudioProcessorEditor (Tvl7742pluginAudioProcessor&,
                                                std::unique_ptr<Timers> = makeMessageThreadTimers());

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override { settings.close(); }

    PanelControls controls { *this, *timers };

private:
    void apply (Errands::UnitConnection);
    void apply (Errands::Ownership) { linkDisplay.showOwnership(); }
    void apply (LoadRequested) { loadCustomizeFile(); }
    void apply (auto event) { rules.apply (event); }

    BodyColour skinFor (BodyColour setting) const;
    void wearSkin (BodyColour setting);
    void applySkin (BodyColour setting);
    void loadCustomizeFile();

    ParameterManager& manager;
    EditorEventQueue events;
    const PanelContext context { manager, manager.controls(), controls, events, *timers };

    ControlRules rules { context };
    Gestures gestures;
    LinkDisplay linkDisplay { context };
    SettingsDialogue settings;

    juce::Image backgroundImage, linkBackgroundImage;

    JUCE_DECLARE_NON_COPYABLE (Tvl7742pluginAudioProcessorEditor)
};

/** The processor's EditorFactory. */
std::unique_ptr<juce::AudioProcessorEditor> makeEditor (Tvl7742pluginAudioProcessor&);
} // namespace tvl
