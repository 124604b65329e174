/*
 * Finds the machine's MIDI ports and opens them through JUCE. findAvailable() copies both device
 * lists, named() narrows them by name, and an entry's identifier then opens its port. The caller
 * owns the port it gets, which has already been started.
 */
#include "MidiPorts.h"

#if JUCE_LINUX
// The header leaves its per-thread error handler outside its own C linkage.
extern "C"
{
#include <alsa/asoundlib.h>
}
#endif

namespace tvl::MidiPorts
{
namespace
{
/** On a machine without a sequencer, ALSA would complain on the host's console at every look at the ports. */
class QuietDriver
{
#if JUCE_LINUX
public:
    ~QuietDriver()
    {
        snd_lib_error_set_local (previous);
    }

private:
    // Initialising this member installs the silent handler and keeps the one before it, so the
    // object must be destroyed on the thread that made it.
    const snd_local_error_handler_t previous =
        snd_lib_error_set_local ([] (const char*, int, const char*, int, const char*, va_list) {});
#endif
};

List withName (const List& ports, juce::StringRef text)
{
    List found;
    std::ranges::copy_if (ports, std::back_inserter (found),
                          [text] (const auto& port) { return port.name.contains (text); });
    return found;
}
} // namespace

Available Available::named (juce::StringRef text) const
{
    return { withName (inputs, text), withName (outputs, text) };
}

Available findAvailable()
{
    [[maybe_unused]] const QuietDriver quiet;
    const auto inputs = juce::MidiInput::getAvailableDevices();
    const auto outputs = juce::MidiOutput::getAvailableDevices();
    return { { inputs.begin(), inputs.end() }, { outputs.begin(), outputs.end() } };
}

std::unique_ptr<juce::MidiInput> openInput (const juce::MidiDeviceInfo& port, juce::MidiInputCallback& callback)
{
    auto input = juce::MidiInput::openDevice (port.identifier, &callback);

    // JUCE delivers nothing to the callback before this.
    if (input != nullptr)
        input->start();

    return input;
}

std::unique_ptr<juce::MidiOutput> openOutput (const juce::MidiDeviceInfo& port)
{
    auto output = juce::MidiOutput::openDevice (port.identifier);

    // queue() depends on this thread, as sendBlockOfMessages() only hands over to it.
    if (output != nullptr)
        output->startBackgroundThread();

    return output;
}

void queue (juce::MidiOutput& output, const juce::MidiMessage& message)
{
    // The buffer holds the message at sample 0, so it is due at once, whatever the sample rate.
    output.sendBlockOfMessages (juce::MidiBuffer (message), juce::Time::getMillisecondCounter(), 1.0);
}
} // namespace tvl::MidiPorts
