#pragma once

#include "render/Relief.h"
#include "skin/PanelLayout.h"

/** What all parts of the design share. They are modelled in the panel's own coordinates. */
namespace tvl::artwork
{
/** What changes with the body colour. */
struct Theme
{
    std::string_view folder;
    Finish body;
    double sheen;   ///< how unevenly the body takes the lamp's light
    Colour cutEdge; ///< the bare metal where the body is machined
    Colour ink;     ///< printed on the body
    Colour faintInk;
    Colour knobGrip;
    Colour knobCap;
    Colour pointer;
    Colour padLight; ///< goes with the colour of the pads' live text
};

const std::array<Theme, 3>& themes();

namespace palette
{
inline const Colour amber = rgb (0xffa320);
inline const Colour rose = rgb (0xff3d7f);
inline const Colour cyan = rgb (0x1cc8ff);
inline const Colour red = rgb (0xff3a26);
inline const Colour green = rgb (0x35f060);
inline const Colour ice = rgb (0xbfe4ff);
inline const Colour gap = rgb (0x050506);
inline const Colour steel = rgb (0xb4b7bd);
inline const Colour lightInk = rgb (0xdfe2e8); ///< printed on the dark inlays
inline const Colour greyInk = rgb (0x8b909a);
inline const Colour darkInk = rgb (0x101114);
} // namespace palette

inline constexpr TextStyle smallPrint { .capHeight = 6, .tracking = 0.55 };
inline constexpr TextStyle legendPrint { .capHeight = 7, .tracking = 0.7 };
inline constexpr TextStyle headingPrint { .capHeight = 10, .tracking = 2.4, .typeface = Typeface::heading };

constexpr Box boxOf (const PixelBounds& bounds)
{
    return { 1.0 * bounds.x, 1.0 * bounds.y, 1.0 * (bounds.x + bounds.width), 1.0 * (bounds.y + bounds.height) };
}

constexpr Box boxOf (Control control)
{
    return boxOf (layoutOf (control).bounds);
}
constexpr Point centreOf (Control control)
{
    return boxOf (control).centre();
}

/** One picture to be made: the one at `index` in the list of a layout row. */
struct Order
{
    const LayoutRow& row;
    std::size_t index;
    const Theme& theme;

    constexpr Box box() const
    {
        const auto size = pictureSize (row, index);
        return boxOf (PixelBounds { row.bounds.x, row.bounds.y, size.width, size.height });
    }
};
} // namespace tvl::artwork
