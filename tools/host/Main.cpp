/*
 * Turns a command line into one pass of sound through a plug-in. The entry point hands its
 * arguments to runCommandLine(), which parses them and calls run(). That loads the plug-in,
 * gathers script and sound, resumes the plug-in to suit the sound and plays it, with or without an
 * editor. An exception on the way ends as one message and a failing exit code.
 */
#include "EditorView.h"
#include "Groove.h"
#include "Options.h"
#include "Player.h"
#include "WavFile.h"

#include <cstdlib>
#include <iomanip>
#include <iostream>

namespace tvl::host
{
namespace
{
using Clock = EditorView::Clock;

constexpr int shortestLoopBars = 4;
constexpr auto repaintAllowance = std::chrono::milliseconds (600);

void describe (const HostedPlugin& plugin)
{
    const auto& record = plugin.record();

    // The stream stays hexadecimal until std::dec, which must come before the channel counts.
    std::cout << "name: " << plugin.text (effGetEffectName) << "\nvendor: " << plugin.text (effGetVendorString)
              << std::hex << "\nid: 0x" << record.uniqueID << "\nversion: 0x" << record.version << std::dec
              << "\nchannels: " << record.numInputs << " in, " << record.numOutputs << " out"
              << "\neditor: " << (plugin.hasEditor() ? "yes" : "no") << "\nparameters:\n";

    for (int index = 0; index < record.numParams; ++index)
        std::cout << std::right << std::setw (4) << index << "  " << std::left << std::setw (20)
                  << plugin.text (effGetParamName, index) << plugin.text (effGetParamDisplay, index) << '\n';
}

Audio loopFor (const Script& script, const Options& options)
{
    // The script is sorted, so its last change sets the length. A change at beat 16 opens the
    // fifth bar: 16 / 4 + 1 = 5, where the division alone would leave that bar out.
    const auto scriptBars = script.empty() ? 0 : static_cast<int> (script.back().beat / beatsPerBar) + 1;

    return synthesiseGroove (std::max (scriptBars, shortestLoopBars), options.transport.tempoBpm,
                             options.rateHz.value_or (Setup {}.rateHz));
}

Audio playWithEditor (HostedPlugin& plugin, Audio input, const Script& script, NativeWindow& window,
                      const Options& options)
{
    EditorView editor (plugin, window);
    const auto start = Clock::now();

    const auto keepEditorAlive = [&] (double playedSeconds)
    {
        // With --show, each block waits until its sound would have been heard. Otherwise the
        // deadline is the start itself, already past, so playing is not held to real time.
        const std::chrono::duration<double> due (options.show ? playedSeconds : 0.0);
        editor.idleUntil (start + duration_cast<Clock::duration> (due));
    };

    auto output = play (plugin, std::move (input), script, keepEditorAlive);

    if (! options.picture.empty())
    {
        editor.idleUntil (Clock::now() + repaintAllowance);
        writePng (options.picture, window.takePicture());
    }

    if (options.show)
        editor.idleUntil (Clock::time_point::max());

    return output;
}

void run (const Options& options)
{
    // Declared before the plug-in so that it is also destroyed after it.
    const auto window = options.needsEditor() ? std::make_unique<NativeWindow>() : nullptr;
    HostedPlugin plugin (options.library);

    if (options.describe)
        describe (plugin);

    if (! options.needsPlaying())
        return;

    // The script comes before the sound: its names need the loaded plug-in, and its last change
    // decides how long the loop is.
    const auto script = options.script.empty() ? Script {} : readScript (options.script, plugin);
    auto audio = options.input.empty() ? loopFor (script, options) : readWav (options.input);

    plugin.transport() = options.transport;
    // Rate and channels come from the sound, not the options, since a file brings its own.
    plugin.resume ({ audio.rateHz, options.blockFrames, static_cast<int> (audio.channels.size()) });

    audio = window != nullptr ? playWithEditor (plugin, std::move (audio), script, *window, options)
                              : play (plugin, std::move (audio), script);

    if (! options.output.empty())
        writeWav (options.output, audio);
}

template <typename Character>
int runCommandLine (std::span<Character*> commandLine)
{
    try
    {
        // A path turns Windows's wide arguments into UTF-8, and leaves others as they are.
        std::vector<std::string> arguments;

        for (const auto* argument : commandLine.subspan (1))
            arguments.push_back (std::filesystem::path (argument).string());

        // With --help nothing is loaded, even if a library was named.
        if (const auto options = parseOptions (arguments); options.help)
            printUsage (std::cout);
        else
            run (options);

        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "tvl-host: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
} // namespace
} // namespace tvl::host

#ifdef _WIN32
int wmain (int argc, wchar_t** argv)
#else
int main (int argc, char** argv)
#endif
{
    return tvl::host::runCommandLine (std::span (argv, static_cast<std::size_t> (argc)));
}
