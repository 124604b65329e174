#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tvl
{
/** The body colours that the panel can wear, numbered as the unit reports them. */
enum class Skin
{
    black = 1,
    white,
    platinum
};

inline constexpr std::array allSkins { Skin::black, Skin::white, Skin::platinum };

/** Any number that names no other colour is Black. */
constexpr Skin skinOf (int bodyColour)
{
    const auto skin = static_cast<Skin> (bodyColour);
    return skin == Skin::white || skin == Skin::platinum ? skin : Skin::black;
}

/** The ARGB colours of a drum pad's text. */
struct SkinColourScheme
{
    juce::uint32 labelColour1; ///< lit
    juce::uint32 labelColour2; ///< plain
    juce::uint32 labelColour3; ///< dim
};

constexpr SkinColourScheme colourSchemeOf (Skin skin)
{
    constexpr SkinColourScheme green { 0xff5dfc63, 0xffa2c09b, 0xff8a898e };
    constexpr SkinColourScheme blue { 0xff60bdff, 0xff6f8aa9, 0xff8a898e };

    return skin == Skin::platinum ? blue : green;
}

inline juce::Colour skinLabelColour1 (Skin skin)
{
    return juce::Colour (colourSchemeOf (skin).labelColour1);
}

inline juce::Colour skinLabelColour2 (Skin skin)
{
    return juce::Colour (colourSchemeOf (skin).labelColour2);
}

inline juce::Colour skinLabelColour3 (Skin skin)
{
    return juce::Colour (colourSchemeOf (skin).labelColour3);
}
} // namespace tvl
