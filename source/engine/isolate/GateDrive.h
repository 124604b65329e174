#pragma once

#include "isolate/BandAnalysis.h"
#include "isolate/BandDrive.h"
#include "isolate/BandGate.h"

namespace tvl
{
/** Turned down, a knob gates its band; turned up, it distorts it. The min and max options are the two characters. */
struct GateDriveState
{
    enum class Side
    {
        gate,
        drive
    };

    struct Channel
    {
        /** Changes only at the far edge of the centre zone, where the band has long been dry. */
        Side side = Side::gate;
        int smoothedKnob = 0;
        Ramp dryMix;

        BandOptions latchedOptions;
        Fade optionFade;

        Ramp level { BandLevelMeter::initialLevel };
        BandGate gate;
        BandDrive drive;
    };

    PerBand<Channel> channels;
};

namespace IsolateFx
{
void start (GateDriveState&, const IsolateControls&);
StereoBlock gateDrive (GateDriveState&, const IsolateControls&, const BandAnalysis&);
} // namespace IsolateFx
} // namespace tvl
