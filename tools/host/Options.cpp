/*
 * Parses the command line against one table that also produces the help text. parseOptions() looks
 * each option up in allOptions and lets that row's function store the operand in Options; an
 * argument without a dash is the library. Combinations are checked last, once everything is known,
 * so options and library may come in any order.
 */
#include "Options.h"

#include "Audio.h"
#include "Number.h"
#include "Script.h"

#include <algorithm>
#include <array>
#include <iomanip>

namespace tvl::host
{
namespace
{
using Text = const std::string&;

struct Option
{
    std::string_view name;
    std::string_view operand; ///< Empty for a switch.
    std::string_view meaning;
    // Lambdas without captures convert to a plain function pointer, which lets the table be
    // constexpr. A switch is handed its own name and ignores it.
    void (*apply) (Options&, Text);
};

// Parsing and help both read these rows, and help lists them in this order. The defaults in
// brackets are typed by hand and must follow those of Transport and Setup.
constexpr std::array allOptions {
    Option { "--input", "WAV", "the sound to play; without it, a loop as long as the script",
             [] (Options& options, Text text) { options.input = text; } },
    Option { "--script", "FILE", "timed parameter changes",
             [] (Options& options, Text text) { options.script = text; } },
    Option { "--output", "WAV", "where to write what comes out",
             [] (Options& options, Text text) { options.output = text; } },
    Option { "--picture", "PNG", "where to save a picture of the editor after playing",
             [] (Options& options, Text text) { options.picture = text; } },
    Option { "--show", "", "show the editor, playing silently in real time, until its window is closed",
             [] (Options& options, Text) { options.show = true; } },
    Option { "--describe", "", "print the plug-in's identity and parameters",
             [] (Options& options, Text) { options.describe = true; } },
    Option { "--tempo", "BPM", "the tempo of transport, script and loop (120)",
             [] (Options& options, Text text)
             { options.transport.tempoBpm = parseNumber (text, 20.0, 999.0, "the tempo"); } },
    Option { "--stopped", "", "leave the transport stopped",
             [] (Options& options, Text) { options.transport.isPlaying = false; } },
    Option { "--rate", "HZ", "the loop's sample rate (48000)",
             [] (Options& options, Text text)
             { options.rateHz = parseNumber (text, lowestRateHz, highestRateHz, "the rate"); } },
    Option { "--block", "FRAMES", "the largest block (512)",
             [] (Options& options, Text text) { options.blockFrames = parseNumber (text, 1, 65536, "the block"); } },
    Option { "--help", "", "print this", [] (Options& options, Text) { options.help = true; } },
};

const Option& findOption (Text name)
{
    for (const auto& option : allOptions)
        if (option.name == name)
            return option;

    throw Failure ("there is no option " + name + " (try --help)");
}

void checkSense (const Options& options)
{
    if (options.library.empty())
        throw Failure ("name a plug-in library (try --help)");

    if (! options.needsPlaying() && ! options.describe)
        throw Failure ("nothing to do: ask for --output, --picture, --show or --describe");

    // The optional tells a given rate from the default, so even --rate 48000 is refused beside
    // --input.
    if (options.rateHz.has_value() && ! options.input.empty())
        throw Failure ("--rate is for the loop; a file plays at its own rate");
}
} // namespace

Options parseOptions (std::span<const std::string> arguments)
{
    Options options;

    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument)
    {
        if (argument->starts_with ('-'))
        {
            const auto& option = findOption (*argument);

            // The order of the tests matters: a switch must not step forward, and the end must be
            // ruled out before the operand is read. An operand may begin with a dash, since it is
            // not looked up.
            if (! option.operand.empty() && (++argument == arguments.end() || argument->empty()))
                throw Failure (std::string (option.name) + " must be followed by " + std::string (option.operand));

            // A repeated option overwrites the earlier one: --tempo 90 --tempo 100 leaves 100.
            option.apply (options, *argument);
        }
        else if (options.library.empty())
        {
            options.library = *argument;
        }
        else
        {
            throw Failure ("one library at a time: \"" + *argument + "\" is a second");
        }
    }

    // This lets --help work without a library, though an unknown option beside it still throws
    // above.
    if (! options.help)
        checkSense (options);

    return options;
}

void printUsage (std::ostream& out)
{
    out << "Usage: tvl-host LIBRARY OPTION...\nPlays a sound through a VST 2.4 effect, as a DAW would.\n\n";

    // setw() pads only the next item, so name and operand are joined first. \"--block FRAMES\" has
    // 14 characters and gets 3 spaces.
    for (const auto& option : allOptions)
        out << "  " << std::left << std::setw (17) << std::string (option.name) + ' ' + std::string (option.operand)
            << option.meaning << '\n';

    out << '\n' << scriptHelp;
}
} // namespace tvl::host
