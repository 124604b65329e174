/*
 * Works out the panel's texts and writes them into the labels. The free functions choose a text
 * from the state and a customize table, and the refresh methods send the result to the controls.
 * refreshTextsOf maps a parameter to the one group of texts that it affects; the setting switch
 * refreshes them all, because it changes which table is in force. No result is kept, so the state
 * must hold the new value before a refresh is called.
 */
#include "panel/Captions.h"

#include "panel/CaptionTexts.h"

namespace tvl
{
using namespace CaptionTexts;

namespace
{
// Characters of a sample's name that a pad shows; a shorter name stands whole.
constexpr int sampleNameLength = 5;

// Ties the two labels of an isolator band to the options that supply their texts, so that one loop
// serves all the bands.
struct BandLabels
{
    Control minLabel, maxLabel;
    IsolateOption minOption, maxOption;
};

constexpr auto bandLabels = std::to_array<BandLabels> ({
    { Control::isoLowMinLabel, Control::isoLowMaxLabel, IsolateOption::lowMin, IsolateOption::lowMax },
    { Control::isoMidMinLabel, Control::isoMidMaxLabel, IsolateOption::midMin, IsolateOption::midMax },
    { Control::isoHiMinLabel, Control::isoHiMaxLabel, IsolateOption::highMin, IsolateOption::highMax },
});

/** What stands under a knob: the ends of its range, or one text in the middle. */
struct RangeTexts
{
    const char* min = "";
    const char* max = "";
    const char* middle = "";
};

void setText (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
}

const SceneCaptions* findRunningScene (const ControlState& state)
{
    // The key's offset among the scene buttons is used directly as the row number, so
    // sceneCaptions must keep the order of the keys and have a row for each of them.
    const auto key = state.findOn (sceneButtons);
    return key ? &sceneCaptions[static_cast<std::size_t> (sceneButtons.offsetOf (*key))] : nullptr;
}

RangeTexts bandRange (std::optional<Param> runningKey, const BandLabels& band, const CustomizeTable& options)
{
    if (! runningKey)
        return {};

    // The other isolate keys have a fixed range, and the options matter to the isolator alone.
    // There a minimum option of 3 and a maximum option of 1 read "-oodB" and "+3dB".
    if (runningKey != Param::isolator)
        return { "-100%", "+100%" };

    return { textOf (isolatorMinTexts, options.get (IsolateEffect::isolator, band.minOption)),
             textOf (isolatorMaxTexts, options.get (IsolateEffect::isolator, band.maxOption)) };
}

const char* userCaption (const SubCaption& caption, SceneEffect effect, const CustomizeTable& options)
{
    // This comes ahead of the knob's own choices because a knob that was given to the resonance
    // still has a modulation type in the table, which must not be shown.
    if (caption.mayBeResonance && options.get (effect, SceneOption::sub2ModResSelect) != 0)
        return textOf (resonanceChoiceTexts, options.get (effect, SceneOption::sub2ResType));

    return caption.choices.empty() ? caption.name : textOf (caption.choices, options.get (effect, caption.option));
}

RangeTexts sub1Range (const SceneCaptions& scene, int sub1, const CustomizeTable& options)
{
    if (scene.sub1Zones)
    {
        // The number of limits below the value is the zone. With the limits 65, 131 and 193, a
        // value of 131 exceeds one limit and gives zone 1, while 194 exceeds all three and gives
        // zone 3.
        const auto zone = std::ranges::count_if (*scene.sub1Zones, [sub1] (int limit) { return sub1 > limit; });
        // The zone is added to the entry of the first time, so the four times must lie next to
        // each other in the table.
        const auto time = entryOf (scene.effect, SceneOption::sub1Time1) + static_cast<int> (zone);
        return { .middle = textOf (echoBeatTexts, options[time]) };
    }

    if (scene.effect != SceneEffect::noise)
        return { "MIN", "MAX" };

    return { textOf (noiseMinTexts, options.get (scene.effect, SceneOption::sub1Lower)),
             textOf (noiseMaxTexts, options.get (scene.effect, SceneOption::sub1Upper)) };
}

const char* leverText (ReleaseEffect effect, int position, const CustomizeTable& options)
{
    // Without a release effect there is no list to read, and beatTextsOf would answer with the
    // back spin's.
    if (position == 0 || effect == ReleaseEffect::none)
        return "";

    // Position 0 has no text, so position 1 reads area0 itself and position 3 reads the entry two
    // places on.
    return textOf (beatTextsOf (effect), options[entryOf (effect, ReleaseOption::area0) + (position - 1)]);
}
} // namespace

void Captions::refreshAllTexts() const
{
    refreshIsolatorRangeTexts();
    refreshSceneFxRangeTexts();
    refreshReleaseTexts();
    refreshSettingTexts();
    updatePadLabels();
}

void Captions::refreshTextsOf (Param id) const
{
    if (isolateButtons.contains (id))
        refreshIsolatorRangeTexts();
    else if (sceneButtons.contains (id))
        refreshSceneFxRangeTexts();
    else if (id == Param::sub1)
        refreshSub1Texts();
    else if (id == Param::releaseLever || releaseSwitch.contains (id))
        refreshReleaseTexts();
    else if (bankButtons.contains (id))
        updatePadLabels();
    else if (settingSwitch.contains (id))
        refreshAllTexts();
}

void Captions::refreshIsolatorRangeTexts() const
{
    // Fetched once for the whole loop, since optionsInForce returns a table by value.
    const auto options = optionsInForce();

    for (const auto& band : bandLabels)
    {
        const auto range = bandRange (state.findOn (isolateButtons), band, options);
        show (band.minLabel, range.min);
        show (band.maxLabel, range.max);
    }
}

void Captions::refreshSceneFxRangeTexts() const
{
    const auto* scene = findRunningScene (state);

    // The pointer to member lets one lambda serve both Sub knobs. The options are consulted only
    // under USER; otherwise the plain name is shown.
    const auto captionOf = [&] (SubCaption SceneCaptions::*knob)
    {
        if (scene == nullptr)
            return "";

        return state.isOn (Param::userSwitch) ? userCaption (scene->*knob, scene->effect, optionsInForce())
                                              : (scene->*knob).name;
    };

    show (Control::sceneMinLabel, scene != nullptr ? "0" : "");
    show (Control::sceneMaxLabel, scene != nullptr ? "100" : "");
    show (Control::sub1ParaLabel, captionOf (&SceneCaptions::sub1));
    show (Control::sub2ParaLabel, captionOf (&SceneCaptions::sub2));
    // The range under Sub1 depends on the scene as well as on the knob, so it has to follow a
    // change of scene.
    refreshSub1Texts();
}

void Captions::refreshSub1Texts() const
{
    const auto* scene = findRunningScene (state);
    const auto range =
        scene != nullptr ? sub1Range (*scene, state.value (Param::sub1), optionsInForce()) : RangeTexts {};

    show (Control::sub1MinLabel, range.min);
    show (Control::sub1MidLabel, range.middle);
    show (Control::sub1MaxLabel, range.max);
}

void Captions::refreshReleaseTexts() const
{
    // With no position of the switch on, the label keeps its last text instead of going blank.
    if (const auto choice = state.findOn (releaseSwitch))
        show (Control::releaseLabel, textOf (releaseFxCaptions, releaseSwitch.offsetOf (*choice)));

    show (Control::releaseLeverLabel,
          leverText (state.selectedReleaseEffect(), state.value (Param::releaseLever), optionsInForce()));
}

void Captions::refreshSettingTexts() const
{
    const auto options = optionsInForce();

    if (const auto choice = state.findOn (settingSwitch))
        show (Control::settingLabel, textOf (customizeModeTexts, settingSwitch.offsetOf (*choice)));

    setText (*controls.key (Param::roll).getLabel(), textOf (rollTypeCaptions, options[rollModeEntry]));

    // The labels must come in the order of the pad entries, since only the running count links the
    // two.
    for (int position = 0; auto* label : controls.strip().getPadLabels())
        setText (*label, textOf (stripBeatTexts, options[padPositionEntry (position++)]));

    show (Control::pitchMinLabel, textOf (semitoneDownTexts, options[pitchMinusEntry]));
    show (Control::pitchMaxLabel, textOf (semitoneUpTexts, options[pitchPlusEntry]));
}

void Captions::updatePadLabels() const
{
    const auto bankKey = state.findOn (bankButtons);

    for (auto id : padButtons)
    {
        const int pad = padButtons.offsetOf (id);

        // The bank's offset and the pad's offset together name the sample. With no bank on, the
        // pads carry the drum names.
        setText (*controls.key (id).getLabel(),
                 bankKey ? manager.getSampleName (bankButtons.offsetOf (*bankKey), pad).substring (0, sampleNameLength)
                         : textOf (drumCaptions, pad));
    }
}

CustomizeTable Captions::optionsInForce() const
{
    // Whenever the user switch is not on, the factory table applies, so changes to the user's
    // table do not show until it is.
    return state.isOn (Param::userSwitch) ? manager.getUserCustomizeTable() : factoryCustomizeTable;
}

void Captions::show (Control label, const juce::String& text) const
{
    setText (controls.get<juce::Label> (label), text);
}
} // namespace tvl
