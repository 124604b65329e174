#include "isolate/BandGate.h"

namespace tvl::IsolateFx
{
namespace
{
/** The rates are per frame, and the threshold is a share of the band's level. */
struct Settings
{
    float attack, envelopeDecay, release, threshold;
    float volume = 1.0f;
};

/** The release at the bottom of the knob and the threshold at its top, and what the knob's travel adds to each. */
struct Character
{
    float release, releaseRange;
    float threshold, thresholdRange;
};

/** Normal, soft and hard. */
constexpr PerBand<std::array<Character, 3>> characters {
    .high = { { { 0.99917763f, 0.0006561679f, 0.33f, 0.2325f },
                { 0.99965405f, 0.0001797312f, 0.33f, 0.17968032f },
                { 0.99f, 0.009833811f, 0.33f, 0.436f } } },
    .mid = { { { 0.99917763f, 0.0006561679f, 0.24f, 0.14f },
               { 0.99966687f, 0.00016694902f, 0.33f, 0.19349201f },
               { 0.9934812f, 0.0063525876f, 0.33f, 0.315f } } },
    .low = { { { 0.99712086f, 0.0027129215f, 0.24f, 0.36f },
               { 0.99951833f, 0.0003154614f, 0.24f, 0.28450346f },
               { 0.9965321f, 0.0033016973f, 0.24f, 0.46f } } },
};

constexpr int hardOption = 2;

/** From here down, the hard gate raises its threshold until no hit reaches it. */
constexpr int mutingTop = 10;
constexpr float unreachableThreshold = 1.2f;
constexpr PerBand<float> mutingReleases { 0.99f, 0.9946131f, 0.9971204f };

/** The low band opens slowly, as it would thump otherwise. */
constexpr PerBand<float> attacks { 1.0f, 1.0f, 0.0024430808f };
constexpr float envelopeDecay = 0.9996678f;

/** Unheard at the centre, the gate keeps following the band, ready for the knob to come down. */
constexpr PerBand<Settings> atCentre { .high = { 1.0f, 0.9998339f, 0.9999169f, 0.33f },
                                       .mid = { 1.0f, 0.9998339f, 0.9999169f, 0.33f },
                                       .low = { 0.0012215404f, 0.9998339f, 0.9999169f, 0.24f } };

Settings settingsOf (Band band, int option, int knob)
{
    if (knob > BandGate::knobTop)
        return atCentre[band];

    const auto& character = characters[band][option <= hardOption ? option : 0];

    if (option == hardOption && knob <= mutingTop)
    {
        const float volume = static_cast<float> (knob) / mutingTop;
        const float threshold =
            std::lerp (unreachableThreshold, character.threshold + character.thresholdRange, volume);
        return { attacks[band], envelopeDecay, mutingReleases[band], threshold, volume };
    }

    const float up = static_cast<float> (knob) / BandGate::knobTop;
    const float down = 1.0f - up;

    return { attacks[band], envelopeDecay, character.release + character.releaseRange * (1.0f - down * down),
             character.threshold + character.thresholdRange * (1.0f - up * up) };
}

float settled (float value)
{
    return value < 1.0e-10f ? 0.0f : value;
}
} // namespace

MonoBlock gateGains (BandGate& gate, Band band, int option, int knob, const MonoBlock& bandEnvelope,
                     const MonoBlock& levels)
{
    const auto settings = settingsOf (band, option, knob);
    auto gains = gate.volume.glideThroughBlock (settings.volume);
    float envelope = gate.envelope, opening = gate.opening;

    for (int i = 0; i < blockFrames; ++i)
    {
        envelope = bandEnvelope[i] > envelope ? bandEnvelope[i] : envelope * settings.envelopeDecay;
        opening = envelope > settings.threshold * levels[i] ? opening + settings.attack * (1.0f - opening)
                                                            : opening * settings.release;
        gains[i] *= opening;
    }

    gate.envelope = settled (envelope);
    gate.opening = settled (opening);
    return gains;
}
} // namespace tvl::IsolateFx
