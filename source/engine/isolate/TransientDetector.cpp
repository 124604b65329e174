/*
 * Works out a gain curve that ducks short bass hits and leaves sustained bass alone. The bus is
 * low-passed, reduced to one magnitude per block and fed to an envelope and a set of slower
 * followers. While the level stands out from them, and not for too long, the gain is pulled down;
 * otherwise it recovers. The filters, sums and followers carry over, so transientGain() has to see
 * each block once and in order.
 */
#include "isolate/TransientDetector.h"

#include "dsp/FilterDesign.h"

namespace tvl
{
namespace
{
/** The rates are per block. */
struct Character
{
    float attack, release, scale;
    float averageRise;
    float thresholdOfPeak;
    int longestTransientBlocks;
    float sensitivity;
};

// In the order of TransientMode. The scale is 1 + release / attack, which makes up for what the
// release takes from a steady level: 0.003327847 / 0.4865829 is 0.006839.
constexpr std::array<Character, 3> characters { {
    { 0.4865829f, 0.003327847f, 1.006839f, 0.00026666667f, 0.1f, 93, 0.65f },
    { 0.4865829f, 0.003327847f, 1.006839f, 0.00026666667f, 0.1f, 93, 0.325f },
    { 0.73640287f, 0.002219755f, 1.0030143f, 0.0004f, 0.02f, 150, 9.0f },
} };

BassSplit bassSplitAt (double frequencyHz)
{
    constexpr std::array sectionQs { 0.5176, 0.7071, 1.9316 };
    const auto corner = FilterDesign::prewarped (frequencyHz);
    BassSplit split;

    for (std::size_t n = 0; n < sectionQs.size(); ++n)
    {
        split.lowPass[n] = FilterDesign::lowPass (corner, sectionQs[n]);
        split.highPass[n] = FilterDesign::highPass (corner, sectionQs[n]);
    }

    return split;
}

const std::array bassSplits { bassSplitAt (300.0), bassSplitAt (215.0), bassSplitAt (300.0) };

constexpr float fullScale = 32768.0f;

/** The limit only keeps the conversion defined, for any input and for what is not a number. */
std::uint32_t toInteger (float sample)
{
    constexpr float limit = 0x1p30f;
    // The order of the arguments matters. std::max returns its first argument when a comparison
    // with a NaN fails, so a NaN becomes -limit; the other way round it would reach the cast.
    const float limited = std::min (limit, std::max (-limit, sample * fullScale));
    return static_cast<std::uint32_t> (static_cast<std::int32_t> (limited));
}

/** Ends a decay long before it reaches the denormals. */
float settled (float level)
{
    return level < 1.0e-20f ? 0.0f : level;
}

/** Gives the bass level, and moves the slower followers that it is judged against. */
float follow (TransientDetector& detector, const Character& character, float magnitude)
{
    constexpr float fall = 0.00013333333f;

    const float rise = character.attack * std::max (magnitude - detector.envelope, 0.0f);
    detector.envelope = settled (detector.envelope + (rise - character.release * detector.envelope));
    const float level = detector.envelope * character.scale;

    detector.peak = std::max (level, detector.peak - fall);
    detector.average = settled (0.0041801329f * level + 0.99581993f * detector.average);
    // This follower jumps up with the average and sinks slowly, so it is not below the average.
    // The next one does the opposite, and is not above it.
    detector.slowlyFallingAverage = std::max (detector.average, detector.slowlyFallingAverage - fall);
    detector.slowlyRisingAverage = std::min (detector.average, detector.slowlyRisingAverage + character.averageRise);

    return level;
}

/** Bass that stays up for longer than a kick does is a note, and is left alone. */
bool isInTransient (TransientDetector& detector, const Character& character, float level)
{
    auto& age = detector.blocksIntoTransient;

    // With a falling average of 0.2, a peak of 0.5 and a share of 0.1, the count grows above 0.25
    // and is cleared at 0.2 or below; in between it is left as it is. Once it reaches the longest
    // transient, the answer stays false until the level has dropped.
    if (level <= detector.slowlyFallingAverage)
        age = 0;
    else if (level > detector.slowlyFallingAverage + character.thresholdOfPeak * detector.peak)
        age = std::min (age + 1, INT16_MAX);

    return age > 0 && age < character.longestTransientBlocks;
}

void smooth (MonoBlock& curve, float target)
{
    // Carries on from the last value of the previous block, so the curve has no step at the
    // block's edge.
    float gain = curve.back();

    for (auto& value : curve)
        value = gain = 0.0065236692f * target + 0.99347627f * gain;
}
} // namespace

float BlockDecimator::process (const StereoBlock& block)
{
    // Two integrators, and two combs that reach two blocks back, have a gain of (2 * blockFrames)
    // squared for a steady signal.
    constexpr float filterGain = (2 * blockFrames) * (2 * blockFrames);

    // The sums have to be unsigned: they wrap modulo 2^32, and the differences below still come
    // out right, where signed overflow would be undefined.
    for (auto frame : block)
        secondSum += (firstSum += toInteger (frame.centre()));

    auto value = secondSum;

    for (auto& inputs : combs)
    {
        const auto twoBlocksAgo = inputs[1];
        inputs = { value, inputs[0] };
        value -= twoBlocksAgo;
    }

    const auto sample = static_cast<int> (static_cast<float> (static_cast<std::int32_t> (value)) / filterGain);
    return static_cast<std::int16_t> (sample) / fullScale;
}

const BassSplit& IsolateFx::bassSplit (TransientMode mode)
{
    return bassSplits[static_cast<std::size_t> (mode)];
}

void IsolateFx::transientGain (TransientDetector& detector, const StereoBlock& bus)
{
    constexpr float recoveryPerBlock = 0.006666667f;
    const auto& character = characters[static_cast<std::size_t> (detector.transientMode)];

    StereoBlock bass;
    DspFilters::biquadSeries (bus, bass, bassSplit (detector.transientMode).lowPass, detector.detectorSections);

    // Has to come before isInTransient(), which compares the level with followers that are moved
    // here.
    const float level = follow (detector, character, std::abs (detector.decimator.process (bass)));
    // With a slowly rising average of 0.1 and a level of 0.2, normal gives 0.1 / 1.3, about 0.077,
    // and hard gives 0.1 / 18, about 0.0056.
    const float wanted = isInTransient (detector, character, level)
                             ? detector.slowlyRisingAverage / (character.sensitivity * 10.0f * level + 0.00001f)
                             : 1.0f;

    // Drops at once, but climbs by no more than 1/150 per block.
    detector.gain = std::min ({ wanted, 1.0f, detector.gain + recoveryPerBlock });
    smooth (detector.transientGainCurve, detector.gain);
}
} // namespace tvl
