#pragma once

#include "scene/DryPath.h"
#include "scene/EchoCore.h"
#include "scene/SweptFilter.h"

namespace tvl
{
/** What BPF, HPF, LPF and Crush echo share: a filter that is heard at once, and again through the echo core. */
struct FilterEchoState
{
    SweptFilterState swept;
    EchoBandLimitState bandLimit {};
};

namespace SceneFx
{
/** The filtered signal together with the echoes of `echoInput`. */
StereoBlock withEchoes (FilterEchoState&, EchoCoreState&, const SceneControls&, const StereoBlock& filtered,
                        StereoBlock echoInput);

/** For filters that take the input's place as the mix falls to 0, both in the echoes and on the dry path. */
EffectOutput replaceAndEcho (FilterEchoState&, EchoCoreState&, const SceneControls&, const StereoBlock& fadedInput,
                             StereoBlock filtered, float mixTarget);

/** A high-pass whose resonance is fed back through a low-pass on the same corner. */
ResonantCoefficients resonantHighPass (double cutoffHz, float amount);

/** The share of a resonance that is left: all of it for most of the way, then quickly none. */
constexpr float resonanceLeft (int knob, int fullAt, int goneAt)
{
    return 1.0f - power (progress (knob, fullAt, goneAt), 16);
}

inline constexpr Resonances highPassResonances { 1.299829f, 0.7f, 0.0f };
} // namespace SceneFx
} // namespace tvl
