#pragma once

#include "Finish.h"
#include "Plane.h"
#include "Shape.h"
#include "Stencil.h"

namespace tvl::artwork
{
struct Ink
{
    Colour colour {};
    Colour glow {};
};

/** A model seen from above: a height and a material for every sample of an area. It starts as transparent ground
    at height 0, on which the model's shadow and glow will fall. */
class Relief
{
public:
    explicit Relief (const Box& area);

    /** Gives everything within the shape a new height and material, whether that raises it or cuts into it. */
    void mould (const Shape& shape, const Profile& profile, const Finish& finish);

    void print (const Stencil& stencil, const Ink& ink);

    Point pointAt (int x, int y) const;

    Box area;
    Shape haloLimit;    ///< shadow and glow on the ground fade out towards this outline; at first the area's
    bool turns = false; ///< a part that will be drawn rotated is lit from straight above
    double bloom = 1;   ///< how much of their light the lit parts spill
    Plane<double> heights;
    Plane<Material> materials;

private:
    template <typename Function>
    void forEachSample (const Box& box, Function visit);
};
} // namespace tvl::artwork
