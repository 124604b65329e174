/*
 * Draws text and line art into an 8-bit coverage image that is finer than the picture by
 * samplesPerPixel, and reads the coverage back by position. Callers use the coordinates of the
 * picture, which the matrix set at construction maps to samples. Each drawing call builds a path
 * and then strokes or fills it, which uses the path up, so the next call starts with an empty one.
 */
#include "Stencil.h"

#include <cairo-ft.h>
#include <filesystem>
#include <ranges>
#include <stdexcept>
#include <string_view>

namespace tvl::artwork
{
namespace
{
/** By file and not by family, because a silent substitute would change every picture. */
cairo_font_face_t* loadFace (const std::string& file, const std::string& package)
{
    if (! std::filesystem::exists (file))
        throw std::runtime_error (file + " is missing: install the Debian package " + package);

    auto* pattern = FcPatternBuild (nullptr, FC_FILE, FcTypeString, file.c_str(), FC_INDEX, FcTypeInteger, 0, nullptr);
    auto* face = cairo_ft_font_face_create_for_pattern (pattern);
    FcPatternDestroy (pattern);
    return face;
}

cairo_font_face_t* faceOf (Typeface typeface)
{
    // The first call loads both faces, whichever is asked for, so both packages must be installed.
    // The faces are then kept for the rest of the run.
    static auto* const legend = loadFace ("/usr/share/fonts/opentype/inter/Inter-Bold.otf", "fonts-inter");
    static auto* const heading = loadFace ("/usr/share/fonts/truetype/play/Play-Bold.ttf", "fonts-play");
    return typeface == Typeface::legend ? legend : heading;
}

// Text is laid out this large and then scaled down, so that hinting cannot bend its outlines.
constexpr double layoutSize = 1000;

} // namespace

Stencil::Stencil (const Box& areaToCover)
    : area (areaToCover),
      surface (cairo_image_surface_create (CAIRO_FORMAT_A8, toSamples (area.width()), toSamples (area.height())),
               cairo_surface_destroy),
      context (cairo_create (surface.get()), cairo_destroy)
{
    // Cairo applies the later transformation to coordinates first: a point is moved by the area's
    // corner and then scaled, so the corner lands on sample (0, 0).
    cairo_scale (context.get(), samplesPerPixel, samplesPerPixel);
    cairo_translate (context.get(), -area.left, -area.top);
    cairo_set_line_join (context.get(), CAIRO_LINE_JOIN_ROUND);
}

Stencil& Stencil::text (const std::string& lines, Point position, const TextStyle& style)
{
    const auto pitch = style.capHeight + 3;
    // Two lines of height 7 have a pitch of 10 and a block height of 17. Around y = 50 the first
    // baseline is 50 - 8.5 + 7 = 48.5, rounded to 49, and the second is 59.
    const auto blockHeight = style.capHeight + pitch * static_cast<double> (std::ranges::count (lines, '\n'));
    Point onBaseline { position.x, std::round (position.y - blockHeight / 2 + style.capHeight) };

    // Every newline starts a line, even the last one; an empty text has none.
    std::string_view rest (lines);

    for (bool more = ! rest.empty(); more;)
    {
        const auto end = rest.find ('\n');
        more = end != std::string_view::npos;
        textLine (std::string (rest.substr (0, end)), onBaseline, style);
        onBaseline.y += pitch;
        rest.remove_prefix (more ? end + 1 : rest.size());
    }

    return *this;
}

void Stencil::textLine (const std::string& characters, Point onBaseline, const TextStyle& style)
{
    auto* cr = context.get();
    cairo_save (cr);
    // Measures in layout units, free of the scale of the surface. The restore below brings the
    // drawing matrix back.
    cairo_identity_matrix (cr);
    cairo_set_font_face (cr, faceOf (style.typeface));
    cairo_set_font_size (cr, layoutSize);

    cairo_text_extents_t capital;
    cairo_text_extents (cr, "H", &capital);
    const auto scale = style.capHeight / capital.height;
    cairo_move_to (cr, 0, 0);

    for (const auto character : characters)
    {
        // Cairo expects UTF-8 and gets one byte at a time, so the text has to be ASCII. Each call
        // leaves the current point where the next character starts, and the tracking is added
        // there in layout units.
        cairo_text_path (cr, std::string (1, character).c_str());
        cairo_rel_move_to (cr, style.tracking / scale, 0);
    }

    Box ink;
    cairo_fill_extents (cr, &ink.left, &ink.top, &ink.right, &ink.bottom);
    const std::unique_ptr<cairo_path_t, decltype (&cairo_path_destroy)> outline (cairo_copy_path (cr),
                                                                                 cairo_path_destroy);
    // The path is not part of what cairo_save and cairo_restore handle, so it has to be cleared by
    // hand.
    cairo_new_path (cr);
    cairo_restore (cr);

    // Only the width gives way: text 40 wide with a maxWidth of 30 is squeezed to three quarters
    // horizontally and keeps its height.
    const auto width = std::min (ink.width() * scale, style.maxWidth);
    cairo_save (cr);
    cairo_translate (cr, std::round (onBaseline.x - style.anchor * width), onBaseline.y);
    cairo_scale (cr, width / ink.width(), scale);
    // Starts at the ink and not at the origin of the first character, so that anchoring ignores
    // the blank space beside it.
    cairo_translate (cr, -ink.left, 0);
    cairo_append_path (cr, outline.get());
    cairo_restore (cr);
    fill();
}

Stencil& Stencil::line (const std::vector<Point>& points, double thickness)
{
    trace (points);
    return stroke (thickness);
}

Stencil& Stencil::polygon (const std::vector<Point>& corners)
{
    trace (corners);
    return fill();
}

Stencil& Stencil::arc (Point centre, double radius, double fromDegrees, double toDegrees, double thickness)
{
    // Cairo measures angles from three o'clock, and these start at twelve, hence the 90 degrees.
    cairo_arc (context.get(), centre.x, centre.y, radius, toRadians (fromDegrees - 90), toRadians (toDegrees - 90));
    return stroke (thickness);
}

Stencil& Stencil::spot (Point centre, double radius)
{
    // A full circle stroked as wide as its outer radius: for radius 4 the line runs at 2 and is 4
    // wide, so it covers 0 to 4.
    return arc (centre, radius / 2, 0, 360, radius);
}

double Stencil::coverageAt (Point point) const
{
    const auto x = toSamples (point.x - area.left), y = toSamples (point.y - area.top);
    auto* image = surface.get();

    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width (image) || y >= cairo_image_surface_get_height (image))
        return 0;

    return cairo_image_surface_get_data (image)[y * cairo_image_surface_get_stride (image) + x] / 255.0;
}

bool Stencil::touches (const Box& box) const
{
    constexpr double step = 1.0 / samplesPerPixel;

    for (auto y = box.top + step / 2; y < box.bottom; y += step)
        for (auto x = box.left + step / 2; x < box.right; x += step)
            if (coverageAt ({ x, y }) > 0)
                return true;

    return false;
}

void Stencil::trace (const std::vector<Point>& points)
{
    for (const auto point : points)
        cairo_line_to (context.get(), point.x, point.y);
}

Stencil& Stencil::stroke (double thickness)
{
    cairo_set_line_width (context.get(), thickness);
    cairo_stroke (context.get());
    // Cairo requires a flush before the image data is read directly, as coverageAt does.
    cairo_surface_flush (surface.get());
    return *this;
}

Stencil& Stencil::fill()
{
    cairo_fill (context.get());
    cairo_surface_flush (surface.get());
    return *this;
}
} // namespace tvl::artwork
