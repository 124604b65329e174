#pragma once

#include "parameters/ControlState.h"

/** The road that every change takes, whoever makes it. Any thread. */
namespace tvl::SetPath
{
/** Applies a value within the parameter's range by the unit's rules. The host is not told. */
void setParameter (ControlState&, Param, int value, bool fromHost = false);

/** What a change means for the tempo and the release, before it is stored. */
void markChanged (ControlState&, Param, int value);

/** Ends a change that the host is told of. From here on, a rule that switches the control off tells the unit too. */
void acknowledge (ControlState&, Param);
} // namespace tvl::SetPath
