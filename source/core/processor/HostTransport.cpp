/*
 * Turns play head readings into beats per block and corrections to the beat clock.
 * readHostPlayHead() only notes the news of a call; steer() applies it at the next block, so
 * several short calls may pass first. While autoOn is set, a measured speed takes precedence over
 * the given tempo.
 */
#include "processor/HostTransport.h"

#include "dsp/Block.h"

namespace tvl
{
namespace
{
std::optional<double> ifFinite (juce::Optional<double> value)
{
    return value && std::isfinite (*value) ? std::optional (*value) : std::nullopt;
}
} // namespace

void HostTransport::readHostPlayHead (const juce::AudioPlayHead* playHead, double callFrames)
{
    using Position = juce::AudioPlayHead::PositionInfo;
    const auto position = playHead != nullptr ? playHead->getPosition().orFallback (Position {}) : Position {};

    const bool wasPlaying = std::exchange (hostIsPlaying, position.getIsPlaying());
    const auto previousPpq = std::exchange (hostPpq, ifFinite (position.getPpqPosition()));
    const double previousFrames = std::exchange (hostCallFrames, callFrames);
    hostBpm = ifFinite (position.getBpm().orFallback (defaultBpm)).value_or (hostBpm);

    // A measurement needs two positions in unbroken playback: 0.02 beats in a call of 480 frames
    // gives 0.02 / 480 * blockFrames. An unchanged position keeps the earlier value.
    if (! hostIsPlaying || ! wasPlaying || ! hostPpq)
        measuredBeatsPerBlock.reset();
    else if (previousPpq && previousPpq != hostPpq && previousFrames > 0.0)
        measuredBeatsPerBlock = (*hostPpq - *previousPpq) / previousFrames * blockFrames;

    startPending |= hostIsPlaying && ! wasPlaying;
    syncPending = hostIsPlaying && hostPpq;
}

double HostTransport::steer (BeatClock& clock, bool autoOn, double tempoBpm, double earlierFrames)
{
    const double beatsPerFrame = tempoBpm / (60.0 * engineRateHz);

    // Restarting first lets the host's position, where there is one, act on the restarted clock.
    if (std::exchange (startPending, false))
        clock.restart();

    if (std::exchange (syncPending, false))
        clock.syncToHostPosition (*hostPpq - earlierFrames * beatsPerFrame, autoOn);

    return autoOn && measuredBeatsPerBlock ? *measuredBeatsPerBlock : blockFrames * beatsPerFrame;
}
} // namespace tvl
