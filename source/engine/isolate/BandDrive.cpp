#include "isolate/BandDrive.h"

#include "dsp/FilterDesign.h"
#include "dsp/Knob.h"
#include "isolate/Crossover.h"

namespace tvl::IsolateFx
{
namespace
{
constexpr float travel = knobMaximum - BandDrive::knobBottom;

/** The output gain that makes up for the drive: one straight line below the knee and another from there up. */
struct Compensation
{
    struct Line
    {
        float atZero, perStep;
    };

    constexpr float at (int knob) const
    {
        const auto& line = knob < knee ? lower : upper;
        return line.atZero + line.perStep * static_cast<float> (knob);
    }

    Line lower;
    int knee;
    Line upper;
};

constexpr Compensation falling (float from, float by)
{
    const Compensation::Line line { from + by * BandDrive::knobBottom / travel, -by / travel };
    return { line, 0, line };
}

/** The gain where the drive begins and the ceiling at the top of the knob, and what the knob's travel adds to each. */
struct Character
{
    float gain, gainRange;
    float ceiling, ceilingRange;
    Compensation output;
};

constexpr Compensation highCompensation { { 2.2548f, -0.0087f }, 201, { 0.6015f, -0.0005f } };
constexpr Compensation midCompensation { { 1.6275f, -0.0059f }, 211, { 0.6701f, -0.0013f } };

/** Normal, soft and hard. */
constexpr PerBand<std::array<Character, 3>> characters {
    .high = { { { 1.5848932f, 9.3778305f, 0.48f, 0.0f, highCompensation },
                { 1.0f, 4.0118723f, 0.5485069f, 0.013993102f, falling (1.0f, 0.49881276f) },
                { 1.5848932f, 38.225822f, 0.48f, 0.0f, highCompensation } } },
    .mid = { { { 1.5848932f, 9.3778305f, 0.48f, 0.0f, midCompensation },
               { 1.5848932f, 2.9798715f, 0.5485069f, 0.013993102f, falling (0.7f, 0.19519328f) },
               { 1.5848932f, 38.225822f, 0.48f, 0.0f, midCompensation } } },
    .low = { { { 1.0f, 4.0118723f, 0.48f, 0.12f, { { 1.5438f, -0.0033f }, 184, { 1.1487f, -0.0011f } } },
               { 1.0f, 1.1833621f, 0.58304024f, 0.016959779f, falling (1.0f, 0.063390225f) },
               { 1.0f, 38.81072f, 0.48f, 0.12f, { { 1.964f, -0.0066f }, 184, { 0.9124f, -0.0009f } } } } },
};

/** The hard drive keeps most of its gain for the top of the knob. */
constexpr int hardOption = 2;

const PerBand<BiquadCoefficients> toneFilters { FilterDesign::lowPass (FilterDesign::prewarped (13000.0)),
                                                FilterDesign::lowPass (FilterDesign::prewarped (8000.0)),
                                                FilterDesign::lowPass (FilterDesign::prewarped (1300.0)) };
} // namespace

void drive (BandDrive& state, Band band, int option, int knob, const MonoBlock& levels, StereoBlock& block)
{
    knob = std::max (knob, BandDrive::knobBottom);

    const auto& character = characters[band][option <= hardOption ? option : 0];
    const float up = static_cast<float> (knob - BandDrive::knobBottom) / travel;
    const float ceiling = character.ceiling + character.ceilingRange * (1.0f - up * up);
    const float gain = character.gain + character.gainRange * (option == hardOption ? up * up : up);

    if (band == Band::low)
        DspFilters::biquadStereo (block, block, standardLowPass(), state.bassFilter);

    scale (block, state.driveGain.glideThroughBlock (gain));

    for (int i = 0; i < blockFrames; ++i)
        block[i] = block[i].clipped (ceiling * levels[i]);

    DspFilters::biquadStereo (block, block, toneFilters[band], state.toneFilter);
    scale (block, state.outputGain.glideThroughBlock (character.output.at (knob)));
}
} // namespace tvl::IsolateFx
