/*
 * Turns a text file into parameter changes sorted by beat. readScript() splits each line into
 * words and parseLine() tells the three forms apart, expanding a glide or a press into several
 * plain changes. Parameter names become indices while reading, so an unknown one is reported with
 * its line.
 */
#include "Script.h"

#include "Number.h"
#include "WholeFile.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tvl::host
{
namespace
{
using Words = std::vector<std::string>;

constexpr int lastBar = 1000;
constexpr double pressBeats = 0.125;
constexpr double glideStepsPerBeat = 48.0;

Words wordsOf (const std::string& line)
{
    std::istringstream text (line.substr (0, line.find ('#')));
    return { std::istream_iterator<std::string> (text), {} };
}

double parseTime (const std::string& word)
{
    const auto colon = word.find (':');

    if (colon == std::string::npos)
        throw Failure ("a time is written BAR:BEAT, not \"" + word + '"');

    const auto bar = parseNumber (word.substr (0, colon), 1, lastBar, "a bar");
    // The upper limit lets a beat reach the next bar line: 1:5 is the same time as 2:1, beat 4.
    // For 3:2.5 the result is (3 - 1) * 4 + 1.5 = 9.5.
    const auto beat = parseNumber (word.substr (colon + 1), 1.0, beatsPerBar + 1.0, "a beat");
    return (bar - 1) * beatsPerBar + (beat - 1.0);
}

float parseValue (const std::string& word)
{
    if (word == "on" || word == "off")
        return word == "on" ? 1.0f : 0.0f;

    const auto slash = word.find ('/');

    if (slash == std::string::npos)
        return parseNumber (word, 0.0f, 1.0f, "a value");

    // Read first because it caps the numerator, which keeps the result within 0 to 1.
    const auto denominator = parseNumber (word.substr (slash + 1), 1.0f, 65535.0f, "a denominator");
    return parseNumber (word.substr (0, slash), 0.0f, denominator, "a numerator") / denominator;
}

Script glide (TimedChange start, float endValue, double lengthBeats)
{
    // Four beats make 192 steps, so 193 changes with both ends. A length of 0 still makes one
    // step, which avoids dividing by zero below and leaves the end value last.
    const auto numSteps = std::max (1, static_cast<int> (lengthBeats * glideStepsPerBeat));
    Script steps;

    for (int step = 0; step <= numSteps; ++step)
    {
        const auto progress = static_cast<double> (step) / numSteps;
        const auto value = std::lerp (start.value, endValue, static_cast<float> (progress));
        steps.push_back ({ start.beat + progress * lengthBeats, start.index, value });
    }

    return steps;
}

Script parseLine (const Words& words, const HostedPlugin& plugin)
{
    if (words.empty())
        return {};

    const bool isGlide = words.size() == 7 && words[3] == "to" && words[5] == "over";

    if (words.size() != 3 && ! isGlide)
        throw Failure ("expected BAR:BEAT PARAMETER VALUE, perhaps followed by: to VALUE over BEATS");

    const auto beat = parseTime (words[0]);
    const auto index = plugin.indexOf (words[1]);

    if (isGlide)
        return glide ({ beat, index, parseValue (words[2]) }, parseValue (words[4]),
                      parseNumber<double> (words[6], 0, lastBar * beatsPerBar, "a length"));

    // The release follows an eighth of a beat later, 62.5 ms at 120 BPM.
    if (words[2] == "press")
        return { { beat, index, 1.0f }, { beat + pressBeats, index, 0.0f } };

    return { { beat, index, parseValue (words[2]) } };
}
} // namespace

Script readScript (const std::filesystem::path& path, const HostedPlugin& plugin)
{
    std::istringstream lines (readWholeFile (path));
    Script script;
    // Declared outside the try block so that the handler can name the line.
    int lineNumber = 1;

    try
    {
        for (std::string line; std::getline (lines, line); ++lineNumber)
            std::ranges::copy (parseLine (wordsOf (line), plugin), std::back_inserter (script));
    }
    catch (const Failure& failure)
    {
        throw Failure (path, "line " + std::to_string (lineNumber) + ": " + failure.what());
    }

    // Glides and presses can reach past the lines after them, and play() needs time order. Changes
    // on the same beat keep the file's order, so the later line wins.
    std::ranges::stable_sort (script, {}, &TimedChange::beat);
    return script;
}
} // namespace tvl::host
