#pragma once

#include "dsp/Ramp.h"

namespace tvl
{
/** The band's min option. */
enum class TransStyle
{
    chop,     ///< Opens once a beat, then twice, then four times as the knob goes down.
    fastChop, ///< The same at double speed.
    pattern   ///< Eight half-beat steps that drop out.
};

struct TransSettings
{
    TransStyle style;

    /** How far the knob is down, 0 to 119. */
    int amount;
    int beatMs;
};

/** The Trans side of Trans/Roll for one band: a gate that runs in time from a transient on. */
struct BandTrans
{
    int sixteenthsIntoBar = 0;

    int chopFrames = 0;
    bool isOpen = true;
    Ramp chopGain { 1.0f };

    int step = 0;
    int stepFrames = 0;
    Ramp stepGain { 1.0f };
};

namespace IsolateFx
{
/** Begins a bar at the last line of the grid, or at the next one if `linesToWait` is 1. */
void startTrans (BandTrans&, int onsetFramesAgo, int linesToWait);

/** For each line of the grid. The beat length is rounded to milliseconds, so the gate would drift without it. */
void countSixteenth (BandTrans&, TransStyle);

/** While it waits for its transient, the pattern lets every step through. */
void playTrans (BandTrans&, const TransSettings&, bool isWaiting, StereoBlock& band);
} // namespace IsolateFx
} // namespace tvl
