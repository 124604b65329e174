/*
 * Defines the three body colours, each as a body finish with inks and knob colours to match. The
 * grains are nested, and each multiplies the colour of the finish inside it.
 */
#include "Theme.h"

namespace tvl::artwork
{
namespace
{
Finish anodised (Colour colour)
{
    // The first grain is finer than a pixel and speckles; the second draws long, faint streaks.
    // Together they keep the brightness between about 0.83 and 1.19 of the colour.
    return grained (grained (polished (colour), 0.13, { 0.8, 0.8 }), 0.05, { 90, 0.9 });
}

Finish brushed (Colour colour)
{
    return grained (grained (polished (colour), 0.075, { 130, 0.7 }), 0.045, { 24, 0.5 });
}
} // namespace

const std::array<Theme, 3>& themes()
{
    // Built on the first call and kept until the program ends, as an Order holds only a reference
    // to its Theme.
    static const std::array<Theme, 3> all { {
        { .folder = "black",
          .body = anodised (rgb (0x25272b)),
          .sheen = 0.7,
          .cutEdge = rgb (0x6c7078),
          .ink = palette::lightInk,
          .faintInk = palette::greyInk,
          .knobGrip = rgb (0x303236),
          .knobCap = rgb (0x5c5f66),
          .pointer = white,
          .padLight = palette::green },
        { .folder = "white",
          .body = grained (plastic (rgb (0xe3e3e2)), 0.016, { 0.9, 0.9 }),
          .sheen = 0.22,
          .cutEdge = rgb (0xbcbec2),
          .ink = rgb (0x1d1f24),
          .faintInk = rgb (0x62666e),
          .knobGrip = rgb (0xd4d4d4),
          .knobCap = rgb (0xd4d6da),
          .pointer = palette::darkInk,
          .padLight = palette::green },
        { .folder = "platinum",
          .body = brushed (rgb (0xb0b0b1)),
          .sheen = 0.48,
          .cutEdge = rgb (0xc8c8c9),
          .ink = rgb (0x121316),
          .faintInk = rgb (0x3c3e44),
          .knobGrip = rgb (0x8c8c8e),
          .knobCap = rgb (0xcfcecc),
          .pointer = palette::darkInk,
          .padLight = rgb (0x3c9cff) },
    } };

    return all;
}
} // namespace tvl::artwork
