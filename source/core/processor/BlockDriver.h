#pragma once

#include "processor/HostTransport.h"
#include "processor/MailboxWriter.h"
#include "processor/SamplerLanes.h"
#include "processor/TriggerQuantiser.h"

namespace tvl
{
class ParameterManager;

/** Runs the engine on 48 kHz audio that arrives in pieces of any length, and keeps musical time for it.

    It belongs to the audio thread; resume() and reset() are for while no audio runs.
*/
class BlockDriver
{
public:
    /** A block must be complete before the engine can run. */
    static constexpr int latencyFrames = blockFrames;

    BlockDriver (ParameterManager&, ProcessorMessageQueue&, MicrosecondClock);

    /** Processing is about to be switched on. */
    void resume();

    /** Silences everything. Musical time and the recorded pattern stay. */
    void reset();

    /** Once for each of the host's calls, before its audio: how long that is, and by how much it has been delayed on
        its way here, both in frames at the engine's rate.
    */
    void readHostPlayHead (const juce::AudioPlayHead*, double callFrames, double inputDelayFrames);

    /** Replaces the samples with the engine's output for those `latencyFrames` earlier. */
    void processAt48k (std::span<float> left, std::span<float> right);

private:
    void runBlock();
    BlockContext beginBlock();
    void applyRequests (const BlockContext&);
    BlockCues decideCues (BlockContext&);
    void endBlock (const BlockContext&);
    void showSequencer (const BlockContext&);
    void showLevels();
    void resetMeters();

    ParameterManager& parameterManager;
    ProcessorMessageQueue& messageQueue;

    DspEngine dspEngine;
    BeatClock beatClock;
    KzoneSequencer kzoneSequencer;
    RollStatus rollState = RollStatus::idle;

    /** The nudge steps handed to the clock so far, with their signs. */
    int nudgeStepsTaken = 0;

    HostTransport transport;
    TriggerQuantiser quantiser { beatClock, kzoneSequencer, rollState };
    RollTrigger rollTrigger;
    SamplerLanes samplerLanes;
    MailboxWriter mailboxWriter;

    /** Both FIFOs in one: each input frame takes the place of the output frame that leaves. */
    StereoBlock fifo {};
    int framesInFifo = 0;

    /** How far the first block of the host's call begins before the position that the host gave for it. */
    double earlierFrames = 0.0;

    LevelMeters::Levels meterMax;
    int meterCounter = 0;
};
} // namespace tvl
