#pragma once

#include "Colour.h"
#include "Geometry.h"

#include <functional>

namespace tvl::artwork
{
/** What one spot of a surface is made of. */
struct Material
{
    Colour colour {}; ///< as it looks lying flat and unshadowed
    float metal = 0;  ///< 1 mirrors the studio in that colour, 0 scatters its light
    float gloss = 0;  ///< the strength of the white highlight on slopes that face the lamp
    Colour glow {};   ///< light of its own
    float opacity = 1;
};

/** The material at a point that lies `depth` inside its outline. */
using Finish = std::function<Material (Point, double depth)>;

Finish matte (Colour colour);
Finish plastic (Colour colour);
Finish polished (Colour colour);

/** Metal turned on a lathe: fine rings, and two spokes of light that point at the lamp. */
Finish spun (Colour colour, Point centre);

/** A dark pane with the slanting reflection of the lamp across `pane`. */
Finish smokedGlass (const Box& pane);

/** Adds a grain whose cells have the given size: square for blasted surfaces, long for brushed ones. */
Finish grained (const Finish& finish, double strength, Point cellSize);

/** Adds the lamp's broad pool of light, brightest in the top left of `area`. */
Finish underLamp (const Finish& finish, const Box& area, double strength);

/** Adds a light from within that runs hot towards the middle of the outline, `coreDepth` inside it. */
Finish lit (const Finish& finish, Colour light, double coreDepth);

Finish translucent (const Finish& finish, float opacity);
} // namespace tvl::artwork
