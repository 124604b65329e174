/*
 * Gates or distorts each band and adds the three together again. A channel works on one side at a
 * time, and its smoothed knob may move through that side's range and the centre zone, where dryMix
 * turns to the untouched band. Once the knob passes the zone's far edge, switchSide hands the
 * channel over. A changed option fades out the wet signal alone, is latched in the silence and
 * fades in again.
 */
#include "isolate/GateDrive.h"

#include "dsp/Knob.h"

namespace tvl::IsolateFx
{
namespace
{
using Channel = GateDriveState::Channel;
using Side = GateDriveState::Side;

constexpr int centreBottom = BandGate::knobTop + 1;
constexpr int centreTop = BandDrive::knobBottom - 1;

bool isCentred (int knob)
{
    return knob >= centreBottom && knob <= centreTop;
}

/** True if the knob has crossed the centre zone. It then waits at the edge for the other side to take over. */
bool followKnob (Channel& channel, int knob)
{
    const int next = stepTowards (channel.smoothedKnob, knob);
    // A gate channel is held at centreTop when a step would go past it, and that is reported as a
    // crossing. If the knob turns back within the zone, the side stays as it is.
    channel.smoothedKnob = channel.side == Side::gate ? std::min (next, centreTop) : std::max (next, centreBottom);
    return channel.smoothedKnob != next;
}

void switchSide (Channel& channel)
{
    channel.side = channel.side == Side::gate ? Side::drive : Side::gate;
    channel.gate = {};
}

int& optionOf (BandOptions& options, Side side)
{
    return side == Side::gate ? options.min : options.max;
}

StereoBlock processSide (Channel& channel, Band band, int option, const BandAnalysis& analysis)
{
    // Followed on both sides, so that the level carries on smoothly when the side changes.
    channel.level.moveTo (analysis.bandLevel[band]);
    const auto levels = channel.level.nextBlock();
    auto work = analysis.bands[band];

    if (channel.side == Side::gate)
        scale (work, gateGains (channel.gate, band, option, channel.smoothedKnob, analysis.bandEnvelope[band], levels));
    else
        drive (channel.drive, band, option, channel.smoothedKnob, levels, work);

    return work;
}

/** The gated or driven band, which dips to silence for a change of character. */
StereoBlock processWet (Channel& channel, Band band, BandOptions options, const BandAnalysis& analysis)
{
    const int wanted = optionOf (options, channel.side);
    // A reference to the current side's option only. A change to the other side's option waits
    // until that side is in use, and is then faded in the same way.
    int& latched = optionOf (channel.latchedOptions, channel.side);

    if (wanted != latched)
        channel.optionFade.fadeOut();

    const auto wet = scaled (processSide (channel, band, latched, analysis), channel.optionFade.nextBlock());

    if (channel.optionFade.endBlock())
    {
        // Latches what is wanted now, which may differ from what started the fade. Both processors
        // start afresh here because the wet signal is silent.
        latched = wanted;
        channel.gate = {};
        channel.drive = {};
        channel.optionFade.fadeIn();
    }

    return wet;
}
} // namespace

void start (GateDriveState& state, const IsolateControls& controls)
{
    state = {};

    for (auto band : allBands)
    {
        auto& channel = state.channels[band];
        const int knob = controls.knobs[band];

        // A knob exactly at BandDrive::knobBottom starts on the gate side, but dry. In the first
        // block followKnob holds it at centreTop and reports a crossing, which hands it to the
        // drive.
        channel.side = knob > BandDrive::knobBottom ? Side::drive : Side::gate;
        channel.smoothedKnob = knob;
        channel.dryMix.jumpTo (channel.side == Side::gate && knob >= centreBottom ? 1.0f : 0.0f);
        channel.latchedOptions = controls.options[band];
        // The wet signal starts from silence, as the gate and the drive have no past yet.
        channel.optionFade.fadeInFromSilence();
    }
}

StereoBlock gateDrive (GateDriveState& state, const IsolateControls& controls, const BandAnalysis& analysis)
{
    StereoBlock sum {};

    for (auto band : allBands)
    {
        auto& channel = state.channels[band];
        const bool crossedCentre = followKnob (channel, controls.knobs[band]);
        // Runs in the centre zone too, where it is not heard, so the wet side is already going
        // when the knob leaves the zone.
        const auto wet = processWet (channel, band, controls.options[band], analysis);

        channel.dryMix.moveTo (isCentred (channel.smoothedKnob) ? 1.0f : 0.0f);
        const auto dryMix = channel.dryMix.nextBlock();
        const auto& dry = analysis.bands[band];

        for (int i = 0; i < blockFrames; ++i)
            sum[i] += crossfade (wet[i], dry[i], dryMix[i]);

        // Switched only after the mix, so the side that began the block also ends it. The new side
        // then sets out from the edge where the knob was held.
        if (crossedCentre)
            switchSide (channel);
    }

    return sum;
}
} // namespace tvl::IsolateFx
