/*
 * Turns a relief into a PNG in three steps: it derives shadows, occlusion and spilled light for
 * the whole plane, shades every sample from them, and averages blocks of samples into pixels.
 * Slopes are heights per picture pixel, although the planes are indexed by sample. Light is summed
 * in linear values, exposed to display values and only then multiplied by alpha, and the averaging
 * and the PNG surface both rely on that multiplied form.
 */
#include "Studio.h"

#include <array>
#include <stdexcept>

namespace tvl::artwork
{
namespace
{
struct Direction
{
    Point along; ///< in the plane of the panel
    double up = 0;

    double cosineTo (const Direction& other) const { return dot (along, other.along) + up * other.up; }
};

// These must have length 1, because cosineTo does not normalise: 0.39² + 0.58² + 0.715² is about
// 1. A negative second coordinate points to the top of the picture.
constexpr Direction studioLamp { { -0.39, -0.58 }, 0.715 };
constexpr Direction overheadLamp { {}, 1 };
constexpr Direction reflector { { 0.55, 0.74 }, 0.39 };

// The neighbours are two samples apart, so their difference times samplesPerPixel / 2 is the fall
// per pixel. Level ground gives up = 1, and a fall of 1 per pixel gives 0.71 both along and up. At
// the borders this asks for samples just outside the plane.
Direction normalAt (const Plane<double>& heights, int x, int y)
{
    const auto fall =
        Point { heights.at (x - 1, y) - heights.at (x + 1, y), heights.at (x, y - 1) - heights.at (x, y + 1) }
        * (samplesPerPixel / 2.0);
    const auto up = 1 / std::sqrt (1 + dot (fall, fall));
    return { fall * up, up };
}

/** The steepest slope up to the surroundings that each sample sees along a bearing. */
Plane<double> horizonTowards (const Plane<double>& heights, double bearingDegrees)
{
    Plane<double> horizon (heights.width, heights.height);

    // The steps grow with the distance, 0.7, 0.91, 1.18 and so on, so 14 of them reach almost 26
    // pixels and are densest nearby, where small edges cast their shadows.
    for (double distance = 0.7; distance < 26; distance *= 1.3)
    {
        const auto step = onDial ({}, distance * samplesPerPixel, bearingDegrees);
        const auto dx = static_cast<int> (std::lround (step.x)), dy = static_cast<int> (std::lround (step.y));

        for (int y = 0; y < heights.height; ++y)
            for (int x = 0; x < heights.width; ++x)
                horizon.at (x, y) =
                    std::max (horizon.at (x, y), (heights.at (x + dx, y + dy) - heights.at (x, y)) / distance);
    }

    return horizon;
}

/** How much of the lamp each sample loses. The lamp is wide, so it is sighted along several bearings. */
Plane<double> castShadows (const Plane<double>& heights)
{
    constexpr std::array bearingOffsets { -24.0, -12.0, 0.0, 12.0, 24.0 };
    Plane<double> shadows (heights.width, heights.height);

    for (const auto offset : bearingOffsets)
    {
        const auto horizon = horizonTowards (heights, dialDegrees (studioLamp.along) + offset);
        // The lamp itself stands at a slope of 0.715 / 0.70, about 1.02. The ramp runs from below
        // that to above it, so a shadow's edge is gradual.
        const auto hidden = [&] (int x, int y) { return smoothRamp (0.45, 1.7, horizon.at (x, y)); };
        // Each bearing adds up to a fifth: a sample fully hidden along three of the five loses 0.6
        // of the lamp.
        shadows =
            shadows.map ([&] (int x, int y) { return shadows.at (x, y) + hidden (x, y) / bearingOffsets.size(); });
    }

    return shadows.blurred (1.0 / samplesPerPixel);
}

/** How much of the room's light each sample loses by lying below its surroundings. */
Plane<double> occlusion (const Plane<double>& heights)
{
    const auto near = heights.blurred (1), far = heights.blurred (4);

    return heights.map (
        [&] (int x, int y)
        {
            // A sample 2 below its near surroundings and 1 below the far ones loses 1 - exp
            // (-0.76), about 0.53. One that stands above both loses nothing, and the loss stays
            // below 1 at any depth.
            const auto height = heights.at (x, y);
            return 1
                   - std::exp (-0.3 * std::max (near.at (x, y) - height, 0.0)
                               - 0.16 * std::max (far.at (x, y) - height, 0.0));
        });
}

/** The light that lit parts spill around them. */
Plane<Colour> spilledLight (const Relief& relief)
{
    const auto& materials = relief.materials;
    const auto glow = materials.map (
        [&] (int x, int y) { return materials.at (x, y).glow * (materials.at (x, y).opacity * relief.bloom); });
    const auto near = glow.blurred (1), far = glow.blurred (4);
    return glow.map ([&] (int x, int y) { return near.at (x, y) * 0.12 + far.at (x, y) * 0.16; });
}

Colour reflectedLight (const Material& material, const Direction& normal, const Direction& lamp, double lampShare,
                       double roomShare)
{
    // The line of sight from straight above, reflected in the surface: an upright normal sends it
    // back up, and one tilted by 45 degrees sends it out sideways.
    const Direction mirrored { normal.along * (2 * normal.up), 2 * normal.up * normal.up - 1 };
    const auto offLamp = 1 - mirrored.cosineTo (lamp), offReflector = 1 - mirrored.cosineTo (reflector);
    const auto offLampWhenFlat = 1 - lamp.up;

    // Dividing by lamp.up makes level, unshaded ground receive 0.42 + 0.58 = 1, so that a matt
    // material there shows exactly its own colour under either lamp.
    const auto scattered = 0.42 * roomShare * (0.4 + 0.6 * normal.up)
                           + 0.58 * lampShare * std::max (normal.cosineTo (lamp), 0.0) / lamp.up;
    const auto mirroredRoom = roomShare * (0.2 + 0.4 * std::exp (-9 * offReflector))
                              + 0.8 * (0.2 + 0.8 * lampShare) * std::exp (3.4 * (offLampWhenFlat - offLamp));
    // Under the overhead lamp every level surface would mirror the lamp straight at the viewer and
    // turn white, so there is no highlight then.
    const auto highlight =
        lamp.up < 1 ? lampShare * std::exp (-17 * offLamp) + 0.08 * std::exp (-14 * offReflector) : 0;

    return material.colour * mix (scattered, mirroredRoom, material.metal) + white * (material.gloss * highlight);
}

/** Display values, multiplied by their alpha. */
struct Pixel
{
    Colour colour;
    double alpha = 0;
};

/** Highlights roll off as they do on film, instead of clipping. */
Colour expose (Colour light)
{
    const auto channel = [] (double value)
    {
        // Below the knee values pass unchanged. Above it they approach 1 without a kink: 1.0
        // becomes 0.8 + 0.2 * tanh (1), about 0.95.
        constexpr double knee = 0.8;
        const auto rolledOff = value < knee ? value : knee + (1 - knee) * std::tanh ((value - knee) / (1 - knee));
        return static_cast<float> (std::pow (std::max (rolledOff, 0.0), 1 / displayGamma));
    };

    return { channel (light.red), channel (light.green), channel (light.blue) };
}

/** The ground is not in the picture, so its shadow and glow become a translucent film. */
Pixel halo (Colour spill, double darkness)
{
    const auto colour = expose (spill);
    const double brightness = std::max ({ colour.red, colour.green, colour.blue });
    const auto visible = smoothRamp (0, 0.2, brightness);
    // Without spill this is black film with the darkness as its alpha. As the spill brightens,
    // alpha rises with it, so that no colour channel exceeds alpha.
    return { colour * visible, mix (darkness, 1.0, brightness * visible) };
}

Plane<Pixel> shade (const Relief& relief)
{
    const auto shadows = castShadows (relief.heights), occluded = occlusion (relief.heights);
    const auto spill = spilledLight (relief);

    return relief.heights.map (
        [&] (int x, int y)
        {
            const auto& material = relief.materials.at (x, y);
            // A shadow drawn into a part that is rotated later would turn with it.
            const auto shadow = relief.turns ? 0 : shadows.at (x, y);
            const auto light =
                reflectedLight (material, normalAt (relief.heights, x, y), relief.turns ? overheadLamp : studioLamp,
                                1 - shadow, 1 - occluded.at (x, y));
            const auto ground = halo (spill.at (x, y), 0.55 * shadow + 0.35 * occluded.at (x, y));
            // Ground shows only where the material lets it through, and its film fades to nothing
            // over the last 2.5 pixels before the limit.
            const auto groundShare =
                (1 - material.opacity) * smoothRamp (0, 2.5, relief.haloLimit.depthAt (relief.pointAt (x, y)));

            return Pixel { expose (light + material.glow + spill.at (x, y) * 0.2) * material.opacity
                               + ground.colour * groundShare,
                           material.opacity + ground.alpha * groundShare };
        });
}

std::uint32_t averageArgb (const Plane<Pixel>& samples, int pixelX, int pixelY)
{
    Pixel sum;

    for (int y = 0; y < samplesPerPixel; ++y)
    {
        for (int x = 0; x < samplesPerPixel; ++x)
        {
            const auto& sample = samples.at (pixelX * samplesPerPixel + x, pixelY * samplesPerPixel + y);
            sum = { sum.colour + sample.colour, sum.alpha + sample.alpha };
        }
    }

    const auto byte = [&] (double value)
    {
        // Rounding errors must not lift a channel above alpha, which multiplied colours cannot
        // exceed. Were samplesPerPixel 4, a full sum of 16 would give 16 * 255 / 16 = 255.
        return static_cast<std::uint32_t> (
            std::lround (std::min (value, sum.alpha) * 255 / (samplesPerPixel * samplesPerPixel)));
    };

    return byte (sum.alpha) << 24 | byte (sum.colour.red) << 16 | byte (sum.colour.green) << 8 | byte (sum.colour.blue);
}
} // namespace

void photograph (const Relief& relief, const std::filesystem::path& file)
{
    const auto samples = shade (relief);
    const auto width = samples.width / samplesPerPixel, height = samples.height / samplesPerPixel;
    std::vector<std::uint32_t> pixels;

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back (averageArgb (samples, x, y));

    // Without any translucent pixel the PNG needs no alpha channel. A single alpha of 254 is
    // enough to keep it.
    const auto isOpaque = std::ranges::all_of (pixels, [] (auto argb) { return argb >> 24 == 0xff; });
    // The surface borrows the memory of the pixels and does not copy it, so the vector must stay
    // alive and unresized until the surface is destroyed.
    auto* image = cairo_image_surface_create_for_data (reinterpret_cast<unsigned char*> (pixels.data()),
                                                       isOpaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width,
                                                       height, width * static_cast<int> (sizeof (std::uint32_t)));
    const auto status = cairo_surface_write_to_png (image, file.c_str());
    cairo_surface_destroy (image);

    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error (file.string() + ": " + cairo_status_to_string (status));
}
} // namespace tvl::artwork
