#pragma once

#include "parameters/ParameterManager.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tvl
{
/** One control as the host sees it. It keeps no value of its own; reading and writing never wait, on any thread. */
class HostParameter final : public juce::AudioProcessorParameter
{
public:
    HostParameter (ParameterManager& managerToUse, Param param) : manager (managerToUse), id (param) {}

    float getValue() const override { return manager.getNormalisedValue (id); }
    void setValue (float normalised) override { manager.setParameter (id, normalised); }
    float getDefaultValue() const override { return infoOf (id).normalise (infoOf (id).defaultValue); }

    juce::String getName (int longest) const override
    {
        return ParameterManager::getParameterName (id).substring (0, longest);
    }

    juce::String getLabel() const override { return {}; }

    juce::String getText (float normalised, int longest) const override
    {
        return ParameterManager::getParameterText (id, normalised).substring (0, longest);
    }

    float getValueForText (const juce::String& text) const override
    {
        return text.trim().equalsIgnoreCase ("ON") ? 1.0f : juce::jlimit (0.0f, 1.0f, text.getFloatValue() / 100.0f);
    }

private:
    ParameterManager& manager;
    const Param id;
};
} // namespace tvl
