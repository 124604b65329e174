/*
 * Builds outlines and surface profiles as functions that are evaluated point by point. A shape's
 * depthAt gives a signed depth, positive inside, and a profile turns such a depth into a height.
 * Pills and discs are rounded boxes, and a cut-out combines the depths of two shapes.
 */
#include "Shape.h"

namespace tvl::artwork
{
namespace
{
/** The depth behind two edges that meet in a rounded corner, from the depth behind each. */
double depthInCorner (double first, double second, double radius)
{
    // With radius 4, depths of 1 and 1 give 4 - 4.24 = -0.24, just outside, while 10 and 6 give
    // the plain minimum, 6.
    const Point beyond { std::max (radius - first, 0.0), std::max (radius - second, 0.0) };
    return std::max (radius, std::min (first, second)) - length (beyond);
}
} // namespace

Shape Shape::grown (double margin) const
{
    return { bounds.grown (margin), [depth = depthAt, margin] (Point p) { return depth (p) + margin; } };
}

Shape roundedBox (const Box& box, double cornerRadius)
{
    return { box, [=] (Point p)
             {
                 return depthInCorner (std::min (p.x - box.left, box.right - p.x),
                                       std::min (p.y - box.top, box.bottom - p.y), cornerRadius);
             } };
}

Shape pill (const Box& box)
{
    return roundedBox (box, std::min (box.width(), box.height()) / 2);
}

Shape disc (Point centre, double radius)
{
    return pill (Box::around (centre, 2 * radius, 2 * radius));
}

Shape hexagon (Point centre, double innerRadius, double turnDegrees)
{
    return { Box::around (centre, 3 * innerRadius, 3 * innerRadius), [=] (Point p)
             {
                 // The angle from the middle of the nearest flat side, -30 to 30. A corner lies at
                 // 30, where the outline reaches innerRadius / cos 30, about 1.15 times
                 // innerRadius.
                 const auto offFlat = std::remainder (dialDegrees (p - centre) - turnDegrees, 60.0);
                 return innerRadius - length (p - centre) * std::cos (toRadians (offFlat));
             } };
}

Shape arcBand (Point centre, double radius, double thickness, double halfSweepDegrees)
{
    return { disc (centre, radius + thickness).bounds, [=] (Point p)
             {
                 // Beyond the sweep the nearest point is an end of the centre line, and the
                 // distance to it rounds that end.
                 const auto degrees = std::clamp (dialDegrees (p - centre), -halfSweepDegrees, halfSweepDegrees);
                 return thickness / 2 - length (p - onDial (centre, radius, degrees));
             } };
}

Shape without (const Shape& shape, const Shape& bite, double cornerRadius)
{
    // The bite's depth is negated, so that its outside counts as inside.
    return { shape.bounds,
             [=] (Point p) { return depthInCorner (shape.depthAt (p), -bite.depthAt (p), cornerRadius); } };
}

Profile flat (double height)
{
    return [=] (Point, double) { return height; };
}

Profile chamfer (double edgeHeight, double innerHeight, double width)
{
    return [=] (Point, double depth) { return std::lerp (edgeHeight, innerHeight, ramp (0, width, depth)); };
}

Profile roundedEdge (double edgeHeight, double innerHeight, double width)
{
    return [=] (Point, double depth)
    { return std::lerp (innerHeight, edgeHeight, std::pow (ramp (width, 0, depth), 2.4)); };
}
} // namespace tvl::artwork
