/*
 * Adds up to seven delayed copies of each band, an eighth of a beat apart. For each block,
 * cutAddEchoTaps sets the tap gains from the knobs, reads the taps and then records the new
 * material. Two gates act on the sum: one holds it back until the rings contain a beat of this
 * effect's own sound, the other closes while the taps move to a new tempo.
 */
#include "isolate/CutAddEchoes.h"

namespace tvl::IsolateFx
{
namespace
{
constexpr int numTaps = CutAddEchoes::numTaps;
constexpr int shortestBeatMs = 10;
// A beat has to fit into the four seconds of a ring. Otherwise framesWritten, which stops at the
// ring's size, could not reach it and the echoes would stay silent.
constexpr int longestBeatMs = 4000;
constexpr PerBand<float> echoLevels { 0.77f, 0.77f, 0.77f * 1.5f };

/** The knob brings the taps in group by group, each when the one before has reached full level. */
struct Pattern
{
    float groupsPerStep;
    std::array<int, numTaps> groupOfTap;
};

/** The knobs add from here up. */
constexpr int addBottom = 131;

/** A group that no knob reaches. */
constexpr int never = 4;

// The first pattern begins with tap 3, half a beat late, then adds taps 1 and 5 on the quarters
// and then the other four.
constexpr std::array<Pattern, 3> patterns { {
    { 3.0f / 124.0f, { 2, 1, 2, 0, 2, 1, 2 } },
    { 1.0f / 62.0f, { 1, 0, 1, 0, 1, 0, 1 } },
    { 0.025f, { never, 0, never, 1, never, 2, never } },
} };

float tapGain (int tap, int knob, int option)
{
    const auto& pattern = patterns[oneOfThree (option)];
    const auto steps = static_cast<float> (std::max (knob - addBottom, 0));

    // Many echoes at once are each a little quieter.
    const float trim = steps > 62.0f ? 1.378f - 0.006f * steps : 1.0f;

    // With option 0, knob 193 is 62 steps or 1.5 groups: tap 3 is at full level, taps 1 and 5 are
    // at 0.5 and the rest at 0.
    return trim * std::clamp (steps * pattern.groupsPerStep - static_cast<float> (pattern.groupOfTap[tap]), 0.0f, 1.0f);
}

void addTaps (StereoBlock& sum, CutAddEchoes::TapGains& gains, const EffectRing& ring, int beatFrames)
{
    for (int tap = 0; tap < numTaps; ++tap)
        if (gains[tap].isMoving() || gains[tap].value() > 0.0f)
            addScaled (sum, ring.delayedBy (beatFrames * (tap + 1) / (numTaps + 1)), gains[tap].nextBlock());
}

void fade (CutAddEchoes& echoes, StereoBlock& sum, int beatFrames, int beatMs)
{
    echoes.framesWritten = std::min (echoes.framesWritten + blockFrames, EffectRing::size);
    const bool isWarm = echoes.framesWritten >= beatFrames;

    // A jump, because a glide would let the rings' old contents be heard.
    if (! isWarm)
        echoes.warmUpFade.jumpTo (0.0f);

    scale (sum, echoes.warmUpFade.nextBlock (isWarm));
    scale (sum, echoes.tempoFade.nextBlock (beatMs == echoes.latchedBeatMs));

    // The new beat length is used from the next block on, when the gate can open again.
    if (echoes.tempoFade.isShut())
        echoes.latchedBeatMs = beatMs;
}
} // namespace

StereoBlock cutAddEchoTaps (CutAddEchoes& echoes, EffectRings& rings, const IsolateControls& controls,
                            const Bands& material)
{
    const int beatFrames = std::clamp (echoes.latchedBeatMs, shortestBeatMs, longestBeatMs) * framesPerMs;
    StereoBlock sum {};

    for (auto band : allBands)
    {
        auto& gains = echoes.tapGains[band];

        for (int tap = 0; tap < numTaps; ++tap)
            gains[tap].moveTo (echoLevels[band] * tapGain (tap, controls.knobs[band], controls.options[band].max), 1);

        addTaps (sum, gains, rings[band], beatFrames);
        // Pushed after the taps are read, or each delay would be one block short. It happens at
        // every knob position, so there is a past to echo once the knob goes up.
        rings[band].push (material[band]);
    }

    fade (echoes, sum, beatFrames, controls.beatMs);
    return sum;
}
} // namespace tvl::IsolateFx
