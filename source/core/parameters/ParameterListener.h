#pragma once

#include "parameters/Errand.h"

namespace tvl
{
class ParameterManager;

/** Hears what the panel has to show. Always called on the message thread, whichever thread made the change. */
class ParameterListener
{
public:
    virtual ~ParameterListener() = default;

    virtual void parameterChanged (ParameterManager&, Param, int /*value*/) {}
    virtual void buttonBlinkChanged (ParameterManager&, Param, bool /*blinking*/) {}
    virtual void displayValueChanged (ParameterManager&, Display, int /*value*/) {}
    virtual void displayBlinkChanged (ParameterManager&, Display, bool /*blinking*/) {}

    /** `colour` is a BodyColour's number where one is being reported, else 0. */
    virtual void unitConnectionChanged (ParameterManager&, bool /*connected*/, int /*colour*/) {}

    virtual void sequencerTrackFlagsChanged (ParameterManager&, int /*tracks*/, SequencerEvent) {}
    virtual void samplerPadsChanged (ParameterManager&, int /*padFlags*/, SamplerEvent) {}
    virtual void bankShiftChanged (ParameterManager&, int /*value*/) {}

    /** While the lever is pulled: a LedState for an effect button or OverDub, else the value. */
    virtual void ledStateChanged (ParameterManager&, Param, int /*state*/) {}
    virtual void blinkStateChanged (ParameterManager&, Param, bool /*blinking*/) {}

    virtual void customizationLoaded (ParameterManager&) {}
    virtual void nudgeDisplayChanged (ParameterManager&, bool /*shown*/) {}
    virtual void ownershipChanged (ParameterManager&) {}
};
} // namespace tvl
