/*
 * Joins the panel's parts into one window and decides which skin it wears. Queued events are
 * sorted by type: those about the link, its ownership and file loading are handled by the editor,
 * and the rest go to the control rules. A colour setting is first resolved to a skin, then
 * backgrounds, controls and texts follow in that order.
 */
#include "panel/Tvl7742pluginAudioProcessorEditor.h"

#include "panel/SkinBuilder.h"
#include "skin/PanelLayout.h"
#include "skin/SkinImages.h"

namespace tvl
{
// The event callback reaches members that are initialised later, such as rules and settings, so it
// must not run before construction is complete.
Tvl7742pluginAudioProcessorEditor::Tvl7742pluginAudioProcessorEditor (Tvl7742pluginAudioProcessor& owner,
                                                                      std::unique_ptr<Timers> timersToUse)
    : AudioProcessorEditor (owner),
      timers (std::move (timersToUse)),
      manager (owner.parameterManager),
      events (manager, [this] (const EditorEvent& event) { std::visit ([this] (auto e) { apply (e); }, event); }),
      gestures (context, owner, rules.captions),
      settings (context, linkDisplay, [this] (BodyColour setting) { applySkin (setting); })
{
    timers->onTick = [this] (TimerId id) { rules.timerCallback (id); };
    controls.get<juce::Button> (Control::loadButton).onClick = [this] { events.postEvent (LoadRequested {}); };

    setOpaque (true);
    // This is not applySkin(), so the parameters are not refreshed from here.
    wearSkin (manager.bodyColourSetting);
}

void Tvl7742pluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    // Most sessions never see the second background, and it is the slowest picture to decode.
    if (linkDisplay.isLive() && linkBackgroundImage.isNull())
        linkBackgroundImage = loadSkinImage (controls.appliedBodyColour, linkBackgroundPicture);

    // The editor is declared opaque, so it must cover each pixel itself, even where a picture is
    // transparent.
    g.fillAll (juce::Colours::black);
    drawPicture (g, linkDisplay.isLive() ? linkBackgroundImage : backgroundImage);
}

// Skins are compared, not settings, so going from automatic to the colour it already stands for
// rebuilds nothing.
void Tvl7742pluginAudioProcessorEditor::apply (Errands::UnitConnection connection)
{
    if (! connection.connected)
        manager.link.resetPickup();

    linkDisplay.refresh();

    // The unit has named its colour, or a project has brought its own. A preview is left in peace.
    if (! settings.isOpen() && skinFor (manager.bodyColourSetting) != controls.appliedBodyColour)
        applySkin (manager.bodyColourSetting);
}

BodyColour Tvl7742pluginAudioProcessorEditor::skinFor (BodyColour setting) const
{
    return skinOf (setting == BodyColour::automatic ? manager.link.unitBodyColour.load() : setting);
}

// Drops the link background so that paint() loads it again in the new colour. The captions must
// follow buildSkin(), which overwrites label texts from the table.
void Tvl7742pluginAudioProcessorEditor::wearSkin (BodyColour setting)
{
    const auto skin = skinFor (setting);

    backgroundImage = loadSkinImage (skin, backgroundPicture);
    linkBackgroundImage = {};
    setSize (backgroundImage.getWidth(), backgroundImage.getHeight());

    buildSkin (controls, skin);
    rules.captions.refreshAllTexts();
    repaint();
}

// The refresh has to come second, because building a skin resets what the keys show.
void Tvl7742pluginAudioProcessorEditor::applySkin (BodyColour setting)
{
    wearSkin (setting);
    manager.refreshAll();
}

void Tvl7742pluginAudioProcessorEditor::loadCustomizeFile()
{
    // The dialog can outlast this window, and a failure is reported even then.
    manager.chooseAndLoadCustomizeFile (
        [editor = SafePointer (this)] (FileResult result)
        {
            if (result != FileResult::done && result != FileResult::cancelled)
                juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, "TVL-7742 Plug-in",
                                                        "The QTD file is corrupt. Loading has failed.", "OK", editor);

            // The pointer turns null once the editor is deleted. A cancelled or failed load
            // refreshes the texts as well.
            if (editor != nullptr)
                editor->rules.captions.refreshAllTexts();
        });
}

std::unique_ptr<juce::AudioProcessorEditor> makeEditor (Tvl7742pluginAudioProcessor& processor)
{
    return std::make_unique<Tvl7742pluginAudioProcessorEditor> (processor);
}
} // namespace tvl
