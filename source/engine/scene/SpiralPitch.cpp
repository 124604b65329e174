#include "scene/SpiralPitch.h"

#include "dsp/Ramp.h"

namespace tvl::SceneFx
{
namespace
{
struct Splicing
{
    VarispeedControl control;
    int startLagFrames;
    int startBlocks;
};

constexpr Splicing withinAnOctave {
    { .thresholdSlow = 1088, .jumpSlow = 512, .thresholdFast = 512, .jumpFast = 1024, .spliceLength = 448 }, 640, 48
};

/** At four times the speed the head needs a longer run-up. */
constexpr Splicing upToTwoOctaves {
    { .thresholdSlow = 1088, .jumpSlow = 512, .thresholdFast = 1536, .jumpFast = 1792, .spliceLength = 384 }, 1792, 117
};

/** The head picks up its speed a little before it is heard. */
constexpr int blocksAtSpeed = 8;

const Splicing& splicingFor (SpiralType type)
{
    return type.isUp && ! type.inSemitones ? upToTwoOctaves : withinAnOctave;
}
} // namespace

void startPitch (SpiralPitchState& pitch, SpiralType type)
{
    const auto& splicing = splicingFor (type);
    pitch.voice = { pitch.ring.head() };
    pitch.blocksUntilShifted = splicing.startBlocks;

    // The head starts on a leader of silence, and so never meets what an earlier run left in the ring.
    for (int frames = 0; frames < splicing.startLagFrames; frames += blockFrames)
        pitch.ring.push ({});
}

StereoBlock shiftPitch (SpiralPitchState& pitch, SpiralType type, int sub2Volume, const StereoBlock& input)
{
    const int blocksLeft = pitch.blocksUntilShifted;
    const VarispeedRate rate { type.isUp,
                               blocksLeft > blocksAtSpeed ? 0.0f : SpiralLaws::speedOffset (type, sub2Volume) };

    StereoBlock shifted;
    pitch.ring.push (input);
    readVarispeed (pitch.voice, pitch.ring, rate, splicingFor (type).control, shifted);

    if (blocksLeft == 0)
        return shifted;

    --pitch.blocksUntilShifted;

    if (blocksLeft > rampBlocks)
        return input;

    const int framesFaded = (rampBlocks - blocksLeft) * blockFrames;

    for (int i = 0; i < blockFrames; ++i)
        shifted[i] = crossfade (input[i], shifted[i], static_cast<float> (framesFaded + i + 1) * rampStep);

    return shifted;
}
} // namespace tvl::SceneFx
