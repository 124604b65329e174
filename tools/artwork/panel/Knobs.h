#pragma once

#include "Theme.h"

namespace tvl::artwork
{
Shape knobOutline (Control knob);

/** A knob is three pictures: its fluted grip, which turns; its cap with the lamp's light on the grip, which must
    stand still; and its pointer, which turns. */
Relief knobLayer (const Order& order);

/** A stand-in for the knob, a little smaller, that is only there to cast its shadow. */
void addKnobShadow (Relief& relief, Control knob);

Relief sceneKnobShadow (const Order& order);
} // namespace tvl::artwork
