/*
 * Renders the panel's pictures into a resources folder: one skin folder for each theme, then the
 * common parts. The panel layout drives the work, as each of its rows names the pictures it needs
 * and modellerFor() picks the function that shapes them. Each shape goes straight to photograph()
 * with its target path.
 */
#include "panel/BacklitKeys.h"
#include "panel/Chassis.h"
#include "panel/Displays.h"
#include "panel/Knobs.h"
#include "panel/MetalKeys.h"
#include "panel/SettingsSheet.h"
#include "panel/Sliders.h"
#include "panel/Toolbar.h"
#include "render/Studio.h"

#include <iostream>
#include <set>

namespace tvl::artwork
{
namespace
{
using Modeller = Relief (*) (const Order&);

// Single controls are matched first, because they need another model than their kind would give
// them. The rest go by kind, and a kind without a model throws, which ends the run with exit code
// 1.
Modeller modellerFor (const LayoutRow& row)
{
    switch (row.control)
    {
        case Control::loadButton:
        case Control::settingsButton: return toolbarButton;
        case Control::sceneLabelLine: return sceneCaption;
        case Control::sceneRotaryShadow: return sceneKnobShadow;
        case Control::nudgePercent: return nudgePercent;
        default: break;
    }

    switch (row.kind)
    {
        case ControlKind::simpleImageButton: return metalKey;
        case ControlKind::seesawButton: return nudgeRocker;
        case ControlKind::blinkButton: return backlitKey;
        case ControlKind::sceneLed: return sceneRing;
        case ControlKind::stepLed: return releaseLeds;
        case ControlKind::levelMeter: return levelMeter;
        case ControlKind::blinkDigits: return tempoDigit;
        case ControlKind::rotary: return knobLayer;
        case ControlKind::slideSwitch: return switchKnob;
        case ControlKind::kzoneStrip: return touchStrip;
        case ControlKind::releaseLever: return releaseLever;
        case ControlKind::drawableButton: return toolbarButton;
        case ControlKind::imageSelector: return connectLamp;
        case ControlKind::settingWindow: return settingsSheet;
        default: throw std::logic_error ("Nothing models " + std::string (row.name));
    }
}

void writeCommonParts (const std::filesystem::path& folder)
{
    std::filesystem::create_directories (folder);

    for (const auto& [fileName, relief] : commonParts())
        photograph (relief, folder / fileName);
}

void writeSkin (const Theme& theme, const std::filesystem::path& folder)
{
    // An existing folder is no error, so the tool can run again over its earlier output.
    std::filesystem::create_directories (folder);
    photograph (background (theme, false), folder / backgroundPicture);
    photograph (background (theme, true), folder / linkBackgroundPicture);

    // A picture that the layout names more than once is made for its first use.
    std::set made { noPicture };

    // The set starts with noPicture, so empty places are skipped like repeated names, and a row
    // without pictures needs no modeller. The index still counts those places, since modellers
    // read the state from it. A shared picture takes its look from the first row and index that
    // name it.
    for (const auto& row : panelLayout)
        for (std::size_t index = 0; index < row.pictures.size(); ++index)
            if (made.insert (row.pictures[index]).second)
                photograph (modellerFor (row) ({ row, index, theme }), folder / row.pictures[index]);
}
} // namespace
} // namespace tvl::artwork

int main (int argc, char** argv)
{
    // Wrong usage returns 2 and a failed run returns 1, so a build script can tell them apart.
    if (argc != 2)
    {
        std::cerr << "usage: tvl_artwork RESOURCES_FOLDER\n";
        return 2;
    }

    try
    {
        const std::filesystem::path resources (argv[1]);

        for (const auto& theme : tvl::artwork::themes())

            tvl::artwork::writeSkin (theme, resources / theme.folder);

        tvl::artwork::writeCommonParts (resources / "common");
    }
    catch (const std::exception& error)
    {
        // Pictures finished before the error stay in the folder.
        std::cerr << "tvl_artwork: " << error.what() << '\n';
        return 1;
    }
}
