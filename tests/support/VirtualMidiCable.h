#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/** MIDI devices for a machine that has none. A program that links this answers JUCE's ALSA sequencer calls itself, so
    juce::MidiInput and juce::MidiOutput run unchanged against whatever holds the other end.
*/
namespace tvl::test::VirtualMidiCable
{
using Bytes = std::vector<std::uint8_t>;

/** Is called on the sending thread with each message for the device, and returns the device's replies. */
using Device = std::function<std::vector<Bytes> (const Bytes&)>;

void plug (int socket, const std::string& portName, Device);
void unplug (int socket);

/** From the device in this socket to every input that is open on it. */
void send (int socket, const Bytes&);

int numOpenPorts();

/** Every message from a device has been through JUCE's callback. */
bool isDrained();

/** A control change that the cable swallows and counts: once it has passed, so has everything sent before it. */
inline const Bytes marker { 0xb0, 0x00, 0x00 };
int numMarkers();
} // namespace tvl::test::VirtualMidiCable
