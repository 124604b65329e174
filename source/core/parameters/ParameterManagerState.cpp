#include "parameters/ParameterManager.h"

#include "parameters/Broadcasts.h"
#include "parameters/SetPath.h"

namespace tvl
{
namespace
{
/** What the player is doing at this moment is no part of a project. These are saved as off and never restored. */
constexpr ParamSet savedAsOff { Param::tap,          Param::nudgePlus,    Param::nudgeMinus, Param::overDub,
                                Param::releaseLever, Param::deleteButton, Param::muteButton };

/** These are saved as they stand, but never restored either. */
constexpr ParamSet stripControls { Param::hold, Param::kzonePosition, Param::kzoneTouch };

/** For a pad, a project keeps whether it is the selected track. */
float valueToSave (const ControlState& state, Param id)
{
    if (padButtons.contains (id))
        return state.sequencerFlag (id) ? 1.0f : 0.0f;

    return savedAsOff.contains (id) ? 0.0f : infoOf (id).normalise (state.value (id));
}

/** Nothing where the chunk has no number for the parameter. */
std::optional<int> savedValue (const StateChunk& chunk, Param id)
{
    if (indexOf (id) >= std::ssize (chunk.values) || std::isnan (chunk.values[indexOf (id)]))
        return std::nullopt;

    const float normalised = std::clamp (chunk.values[indexOf (id)], 0.0f, 1.0f);
    const bool isFlag = padButtons.contains (id) || bankButtons.contains (id);
    return infoOf (id).valueOf (isFlag ? std::round (normalised) : normalised);
}

void restoreTrackFlag (ControlState& state, Param pad, bool selected)
{
    // The strip repeats one track, and Roll is the one whose flag a project does not store.
    if (selected && state.sequencerFlag (Param::roll))
    {
        state.setSequencerFlag (Param::roll, false);
        Broadcasts::broadcastParameter (state, Param::roll, 0, true);
    }

    state.setSequencerFlag (pad, selected);
    Broadcasts::broadcastParameter (state, pad, selected ? 1 : 0, true);
}
} // namespace

void ParameterManager::getStateInformation (juce::MemoryBlock& out) const
{
    std::vector<float> values;

    for (auto id : hostParams)
        values.push_back (valueToSave (state, id));

    out = writeStateChunk (values, getLinkSettings(), getCustomizeFile().getSource());
}

void ParameterManager::setStateInformation (std::string_view bytes)
{
    const auto chunk = readStateChunk (bytes, getLinkSettings());

    if (! chunk)
        return;

    restoreParameters (*chunk);

    if (chunk->settings)
        restoreLinkSettings (*chunk->settings);

    if (! chunk->customization)
        return;

    restoreCustomization (*chunk->customization);

    // New samples switch the banks off, so the saved one comes last.
    for (auto id : bankButtons)
        if (savedValue (*chunk, id) == 1)
            setValueNotifyingHost (id, 1);
}

void ParameterManager::restoreParameters (const StateChunk& chunk)
{
    // While BankShift is held, a track button changes the bank instead of itself.
    const int bankShift = savedValue (chunk, Param::bankShift).value_or (state.value (Param::bankShift));
    SetPath::setParameter (state, Param::bankShift, 0);

    for (auto id : hostParams)
    {
        const auto value = savedValue (chunk, id);

        if (! value || savedAsOff.contains (id) || stripControls.contains (id) || bankButtons.contains (id)
            || id == Param::bankShift)
            continue;

        if (padButtons.contains (id))
            restoreTrackFlag (state, id, *value != 0);
        else
            restoreValue (id, *value);
    }

    restoreValue (Param::bankShift, bankShift);
    SetPath::setParameter (state, Param::kzoneDspPosition, noPad);
}

void ParameterManager::restoreValue (Param id, int value)
{
    auto& element = state[id];

    // A release must neither put the change off until the lever returns, nor undo it then.
    element.restoreMark = true;
    setValueNotifyingHost (id, value);
    element.restoreMark = false;
    element.shadowValue = value;

    // No hand is on the knob, and the timer that would end its gesture may not run before the host starts to render.
    host.endParameterGesture (id);
}

LinkSettings ParameterManager::getLinkSettings() const
{
    return { link.isPlugAndPlay(), bodyColourSetting, link.unitBodyColour };
}

void ParameterManager::restoreLinkSettings (const LinkSettings& settings)
{
    link.setPlugAndPlay (settings.plugAndPlay);
    link.unitBodyColour = settings.unitBodyColour;
    bodyColourSetting = settings.bodyColourSetting;

    const bool followsUnit = settings.bodyColourSetting == BodyColour::automatic;
    const auto colour = followsUnit ? settings.unitBodyColour : settings.bodyColourSetting;
    state.post (Errands::UnitConnection { link.isConnected(), static_cast<int> (colour) });
}
} // namespace tvl
