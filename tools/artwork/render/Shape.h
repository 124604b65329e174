#pragma once

#include "Geometry.h"

#include <functional>

namespace tvl::artwork
{
/** An outline that knows how far inside it any point lies (negative outside), which is what a bevel follows. */
struct Shape
{
    Box bounds;
    std::function<double (Point)> depthAt;

    Shape grown (double margin) const;
};

Shape roundedBox (const Box& box, double cornerRadius);
Shape pill (const Box& box);
Shape disc (Point centre, double radius);
Shape hexagon (Point centre, double innerRadius, double turnDegrees);

/** A band with round ends that reaches the same angle to both sides of twelve o'clock. */
Shape arcBand (Point centre, double radius, double thickness, double halfSweepDegrees);

/** A shape with a bite taken out of it, and the corners that this leaves rounded. */
Shape without (const Shape& shape, const Shape& bite, double cornerRadius);

/** The height of a surface at a point that lies `depth` inside its outline. */
using Profile = std::function<double (Point, double depth)>;

Profile flat (double height);
Profile chamfer (double edgeHeight, double innerHeight, double width);
Profile roundedEdge (double edgeHeight, double innerHeight, double width);
} // namespace tvl::artwork
