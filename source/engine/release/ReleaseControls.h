#pragma once

#include "dsp/Ring.h"

namespace tvl
{
/** The lever has a rest and three pulled positions, its areas. */
inline constexpr int numLeverAreas = 3;

/** What a release effect goes by in one block. */
struct ReleaseControls
{
    /** Which of the effect's times the lever's area stands for. */
    int areaOption() const { return areaOptions[area]; }

    bool pulled = false;
    int area = 0;
    int beatMs = 0;
    std::array<int, numLeverAreas> areaOptions {};
    int feedbackOption = 0;
};

/** The last four seconds that went into the family. */
using ReleaseHistory = StereoRing<196608>;

/** The running effect's own recording: enough for eight beats at 40 BPM. */
using ReleaseTape = StereoRing<589824>;

/** 40 BPM. */
inline constexpr int longestBeatMs = 1500;
} // namespace tvl
