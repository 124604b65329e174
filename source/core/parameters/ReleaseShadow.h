#pragma once

#include "parameters/GroupRules.h"

/** While the release lever is pulled, an effect button has two states: its value, which is heard, and its shadow,
    which it takes when the lever returns. Any thread.
*/
namespace tvl::ReleaseShadow
{
/** The lever leaves its rest: whatever is not to survive the release loses its shadow. */
void applyReleaseTargets (ControlState&);

void applyValueWhileReleasing (ControlState&, Param, int value, bool requested);

/** Ends what has no shadow. Running it twice does no harm. */
void releaseLeverReturned (ControlState&, GroupRules::Delivery);
} // namespace tvl::ReleaseShadow
