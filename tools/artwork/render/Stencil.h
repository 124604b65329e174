#pragma once

#include "Geometry.h"

#include <cairo.h>
#include <memory>
#include <string>
#include <vector>

namespace tvl::artwork
{
enum class Typeface
{
    legend,
    heading
};

/** Whole-pixel capitals on whole-pixel baselines keep small print crisp. */
struct TextStyle
{
    double capHeight = 7;
    double tracking = 0.5;
    Typeface typeface = Typeface::legend;
    double anchor = 0.5;    ///< 0 starts the text at its position, 1 ends it there
    double maxWidth = 1000; ///< a wider text is condensed

    constexpr TextStyle anchored (double newAnchor) const
    {
        return { capHeight, tracking, typeface, newAnchor, maxWidth };
    }
};

/** A printing screen for one ink, drawn with Cairo. Throws std::runtime_error if a typeface is not installed. */
class Stencil
{
public:
    explicit Stencil (const Box& area);

    /** Centres the capitals of the text, whose lines '\n' parts, on the height of `position`. */
    Stencil& text (const std::string& lines, Point position, const TextStyle& style);
    Stencil& line (const std::vector<Point>& points, double thickness);
    Stencil& polygon (const std::vector<Point>& corners);
    Stencil& arc (Point centre, double radius, double fromDegrees, double toDegrees, double thickness);
    Stencil& spot (Point centre, double radius);

    /** How much ink passes at a point: 0 to 1. */
    double coverageAt (Point point) const;
    bool touches (const Box& box) const;

    const Box area;

private:
    void textLine (const std::string& characters, Point onBaseline, const TextStyle& style);
    void trace (const std::vector<Point>& points);
    Stencil& stroke (double thickness);
    Stencil& fill();

    std::unique_ptr<cairo_surface_t, decltype (&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype (&cairo_destroy)> context;
};
} // namespace tvl::artwork
