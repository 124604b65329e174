#pragma once

#include "isolate/BandAnalysis.h"
#include "isolate/BandRoll.h"
#include "isolate/BandTrans.h"

namespace tvl
{
/** Turned down, a knob chops its band in time; turned up, it rolls it. Either starts at the band's next transient. */
struct TransRollState
{
    /** Notes when a band comes close to its own level, at most once in 20 ms. */
    struct OnsetDetector
    {
        static constexpr int longAgo = 1000;

        Ramp level;
        float envelope = 0.0f;

        /** From the start of the onset's block to the start of this one. */
        int framesSinceOnset = longAgo;
    };

    struct Channel
    {
        int smoothedKnob = 0;
        bool rollArmed = false;
        bool transArmed = false;

        OnsetDetector onsets;
        BandRoll roll;
        BandTrans trans;
    };

    PerBand<Channel> channels;
};

namespace IsolateFx
{
void start (TransRollState&, const IsolateControls&, const BandAnalysis&);

StereoBlock transRoll (TransRollState&, EffectRings&, const IsolateControls&, const BandAnalysis&, const BandSplit&,
                       int sixteenthCounter);
} // namespace IsolateFx
} // namespace tvl
