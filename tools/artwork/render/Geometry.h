/*
 * Supplies the points, boxes and easing curves with which shapes, finishes and the sample grid are
 * worked out. The curves turn a distance or position into a weight between 0 and 1, which callers
 * use to blend heights, colours and light.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/** Lengths are in pixels of the finished picture, with y pointing down. */
namespace tvl::artwork
{
inline constexpr int samplesPerPixel = 3; ///< along each axis

inline int toSamples (double pixels)
{
    // floor and not a plain cast, so that negative lengths round the same way: -0.5 becomes -2 and
    // not -1.
    return static_cast<int> (std::floor (pixels * samplesPerPixel));
}

struct Point
{
    double x = 0, y = 0;
};

constexpr Point operator+ (Point a, Point b)
{
    return { a.x + b.x, a.y + b.y };
}
constexpr Point operator- (Point a, Point b)
{
    return { a.x - b.x, a.y - b.y };
}
constexpr Point operator* (Point a, double factor)
{
    return { a.x * factor, a.y * factor };
}
constexpr double dot (Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}
inline double length (Point a)
{
    return std::sqrt (dot (a, a));
}

constexpr double toRadians (double degrees)
{
    return degrees * std::numbers::pi / 180;
}

/** Angles run clockwise from twelve o'clock, as a knob's do. */
inline Point onDial (Point centre, double radius, double degrees)
{
    return centre + Point { std::sin (toRadians (degrees)), -std::cos (toRadians (degrees)) } * radius;
}

inline double dialDegrees (Point fromCentre)
{
    // The inverse of onDial, from -180 to 180: { 1, 0 } gives 90.
    return std::atan2 (fromCentre.x, -fromCentre.y) / toRadians (1);
}

struct Box
{
    double left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Box around (Point centre, double width, double height)
    {
        return { centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2 };
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Point topLeft() const { return { left, top }; }
    constexpr Point centre() const { return { (left + right) / 2, (top + bottom) / 2 }; }
    // A negative margin shrinks the box; more than half its size would put left past right.
    constexpr Box grown (double x, double y) const { return { left - x, top - y, right + x, bottom + y }; }
    constexpr Box grown (double margin) const { return grown (margin, margin); }

    constexpr Box joined (const Box& other) const
    {
        // Also covers the space between two boxes that do not touch.
        return { std::min (left, other.left), std::min (top, other.top), std::max (right, other.right),
                 std::max (bottom, other.bottom) };
    }
};

/** 0 at `from` and 1 at `to`, held beyond both. */
constexpr double ramp (double from, double to, double value)
{
    // The first bound may be the larger, which reverses the slope: ramp (10, 8, 9) is 0.5. The two
    // must differ, as their difference is the divisor.
    return std::clamp ((value - from) / (to - from), 0.0, 1.0);
}

constexpr double smoothRamp (double from, double to, double value)
{
    const auto t = ramp (from, to, value);
    // Level at both ends, so blends show no crease: a t of 0.25 gives 0.156.
    return t * t * (3 - 2 * t);
}

/** A bell that is 1 at 0 and has fallen to a third at `width`. */
inline double bell (double value, double width)
{
    return std::exp (-value * value / (width * width));
}
} // namespace tvl::artwork
