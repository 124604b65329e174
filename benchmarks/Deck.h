#pragma once

#include "Effects.h"
#include "host/Audio.h"
#include "host/Script.h"

#include <array>

namespace tvl::bench
{
inline constexpr int hostBlockFrames = 128;
inline constexpr int usualRateHz = 48000;
inline constexpr double tempoBpm = 120.0;

/** The library under test: the one in dist/, unless the environment's TVL_LIBRARY names another to compare. */
std::filesystem::path ourLibrary();

/** An ordinary reverb from Debian's dragonfly-reverb-vst, at its default settings. */
inline constexpr std::string_view yardstickLibrary = "/usr/lib/lxvst/DragonflyHallReverb-vst.so";

/** This thread's time on a processor, which other programs' load does not add to. */
double threadSeconds();

/** A fresh instance of a plug-in, with a loop playing through it and a pair of hands on its controls. */
class Deck
{
public:
    Deck (const std::filesystem::path& library, const Effects&, int rateHz = usualRateHz,
          int lengthBeats = leadInBeats + timedBeats);

    int blocksPerBeat() const { return static_cast<int> (music.rateHz * 60.0 / tempoBpm / hostBlockFrames); }

    /** Writes the parameters that are due, and processes one block. */
    void playBlock();

    /** Gives the processor time that it took. */
    double playBeats (int beats);

    /** The left side of the next beat. */
    std::vector<float> recordBeat();

    /** From now on the input is silent. */
    void stopMusic() { isMusicOn = false; }

private:
    const host::Audio& music;
    host::HostedPlugin plugin;
    host::Script script;

    std::size_t nextChange = 0;
    std::size_t musicPosition = 0;
    bool isMusicOn = true;
    std::array<std::array<float, hostBlockFrames>, 2> block {};
};

/** Throws unless leaving out any one of the effects changes every timed beat, so that no case measures an idle one. */
void checkThatAllSound (const Effects&, int rateHz);
} // namespace tvl::bench
