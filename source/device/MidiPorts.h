#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <vector>

/** The machine's MIDI ports. A port that is opened here is running, and stops when it is deleted. */
namespace tvl::MidiPorts
{
using List = std::vector<juce::MidiDeviceInfo>;

struct Available
{
    /** Those whose names contain the text. */
    Available named (juce::StringRef text) const;

    bool hasBothWays() const { return ! inputs.empty() && ! outputs.empty(); }
    bool isEmpty() const { return inputs.empty() && outputs.empty(); }

    List inputs, outputs;
};

Available findAvailable();

/** Null if the port cannot be opened. */
std::unique_ptr<juce::MidiInput> openInput (const juce::MidiDeviceInfo&, juce::MidiInputCallback&);
std::unique_ptr<juce::MidiOutput> openOutput (const juce::MidiDeviceInfo&);

/** Leaves the message to the port's own sending thread, so that a slow driver holds up nobody. */
void queue (juce::MidiOutput&, const juce::MidiMessage&);
} // namespace tvl::MidiPorts
