#pragma once

#include "parameters/ControlState.h"

/** How one control acts on the others: exclusive groups, Tap and Auto, OverDub, Hold and the strip. Any thread. */
namespace tvl::GroupRules
{
/** How a rule switches another button off. */
enum class Delivery
{
    atOnce,    ///< Unheard by the host.
    viaMessage ///< Later, down the common path.
};

void switchOff (ControlState&, Param, Delivery);

/** Does to the other controls what this change asks for, and says what the audio thread is to hear of it. */
Edge applyGroupRules (ControlState&, Param, int value);

/** The other member of this button's group that is on. Delete and Mute are not searched. */
std::optional<Param> findActiveInGroup (const ControlState&, Param);

/** Switches off the other members of this button's group. */
void switchOffOthers (ControlState&, Param);

/** The same during a release, which they must not outlast. */
void switchOffOthersMarked (ControlState&, Param);

/** Two threads can switch on two members of a group at the same instant. Both then leave only the first one on. */
void settleRace (ControlState&, Param);

/** Tapping ends the following of the host's tempo. */
void releaseAutoButton (ControlState&, Delivery);

/** OverDub starts with nothing held, edited or looping. */
void releaseHoldButtons (ControlState&, Delivery);

void clearStripPosition (ControlState&);
} // namespace tvl::GroupRules
