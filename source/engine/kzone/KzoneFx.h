#pragma once

#include "kzone/Pads.h"
#include "kzone/Roll.h"

namespace tvl
{
/** The K-ZONE family: the beat roll and the four pads, mixed under one level knob and one pitch knob. Audio thread. */
struct KzoneState
{
    RollTape tape;
    RollState roll;
    Ramp rollLevel;

    PadsState pads;
    PitchMode pitchMode = PitchMode::centre;

    Ramp inputDuck { 1.0f };
};

namespace KzoneFx
{
/** Silences every voice and moves to the samples last offered. Too slow for the audio thread. */
void reset (KzoneState&);

/** One block of the family's own output; the input is not part of it. */
StereoBlock process (KzoneState&, const ParameterMailbox& controls, const SlotTempoMailbox&, const StereoBlock& in);

/** Turns the input down to make room for a playing roll. It follows process(), in the same block. */
void duckInput (KzoneState&, const ParameterMailbox& controls, StereoBlock& input);
} // namespace KzoneFx
} // namespace tvl
