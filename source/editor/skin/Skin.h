#pragma once

#include "parameters/BodyColour.h"

#include <juce_graphics/juce_graphics.h>

namespace tvl
{
/** The body colours that the panel can wear. */
inline constexpr std::array allSkins { BodyColour::black, BodyColour::white, BodyColour::platinum };

/** Any number that names no other colour is Black. */
constexpr BodyColour skinOf (BodyColour colour)
{
    return colour == BodyColour::white || colour == BodyColour::platinum ? colour : BodyColour::black;
}

/** The ARGB colours of a drum pad's text. */
struct SkinColourScheme
{
    juce::uint32 labelColour1; ///< lit
    juce::uint32 labelColour2; ///< plain
    juce::uint32 labelColour3; ///< dim
};

constexpr SkinColourScheme colourSchemeOf (BodyColour skin)
{
    constexpr SkinColourScheme green { 0xff5dfc63, 0xffa2c09b, 0xff8a898e };
    constexpr SkinColourScheme blue { 0xff60bdff, 0xff6f8aa9, 0xff8a898e };

    return skin == BodyColour::platinum ? blue : green;
}

inline juce::Colour skinLabelColour1 (BodyColour skin)
{
    return juce::Colour (colourSchemeOf (skin).labelColour1);
}

inline juce::Colour skinLabelColour2 (BodyColour skin)
{
    return juce::Colour (colourSchemeOf (skin).labelColour2);
}

inline juce::Colour skinLabelColour3 (BodyColour skin)
{
    return juce::Colour (colourSchemeOf (skin).labelColour3);
}
} // namespace tvl
