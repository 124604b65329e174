#pragma once

#include "panel/PanelControls.h"

namespace tvl
{
/** Gives every control the pictures, bounds and text style of its row in the layout. That leaves all keys plain and
    most texts empty, so the state has to be shown again afterwards. Message thread. */
void buildSkin (PanelControls&, BodyColour);

/** The lines of the settings sheet, which depend on the kind of file that the plug-in was loaded from. */
juce::String infoTextFor (const juce::File& library);
} // namespace tvl
