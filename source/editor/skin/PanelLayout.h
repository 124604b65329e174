/*
 * Holds the whole panel as constants that are settled at compile time. Small helper functions
 * expand the few pictures of a key into the full list that its widget needs, and named styles and
 * knob lists are shared by rows that look alike. A row's position in the table is the numeric
 * value of its Control, so a row is found by index without a search, and a static_assert stops the
 * build when the two orders part. The skin builder walks the same rows from first to last.
 */
#pragma once

#include "LayoutRow.h"

/** The panel as one table: where every control stands, which pictures it shows and how its live text is set.
    The editor's skins and the artwork generator both walk it, so it is plain C++ and holds constants only. */
namespace tvl
{
// The rows' bounds are measured in this space. Their farthest edges are 989 across, at
// sub2ParaLabel (847 + 142), and 506 down, at labels such as kzoneMinLabel (494 + 12), so all of
// them fit inside. The editor does not size itself by this constant but by the background picture
// it has loaded.
inline constexpr PixelSize panelSize { 1016, 566 };
// The width and height of this picture, once loaded, become those of the editor, so it decides how
// much of the panel can be seen.
inline constexpr std::string_view backgroundPicture = "VST_1000.png";
// The window keeps the size it took from backgroundPicture when this one is painted instead, so
// the controls' positions have to suit both pictures.
inline constexpr std::string_view linkBackgroundPicture = "VST_1001.png"; ///< shown while the link is live

namespace layout
{
using enum ControlKind;
using enum LabelStyle::Justification;

// The two pictures of a key in one of its states. Naming the pair keeps the calls of key()
// readable and stops an off picture of one state from sliding into the place of another.
struct OffAndOn
{
    // Both are views and own no characters. The table fills them from string literals, which last
    // as long as the program.
    std::string_view off, on;
};

/** A backlit key looks the same under the mouse, so each off picture is also the over picture. */
constexpr PictureList key (OffAndOn plain, OffAndOn lit, OffAndOn dim, std::string_view disabled = noPicture)
{
    // The places are three per state, in the order off, over, on, with the disabled picture at
    // index 9. For bank1Led that gives VST_182 at 0 and 1, VST_183 at 2, VST_180 at 3 and 4,
    // VST_181 at 5, VST_184 at 6 and 7, VST_185 at 8 and VST_205 at 9. The widget tells the
    // pictures apart by place alone, so nothing may be left out, and a key without a disabled look
    // passes noPicture to hold the last place.
    return { plain.off, plain.off, plain.on, lit.off, lit.off, lit.on, dim.off, dim.off, dim.on, disabled };
}

/** An effect's key has one look for both plain and lit. */
constexpr PictureList effectKey (OffAndOn plain, OffAndOn dim)
{
    // For isolatorButton, VST_110_01 lands at 0, 1, 3 and 4, VST_110_02 at 2 and 5, VST_112_01 at
    // 6 and 7, and VST_112_02 at 8. The disabled place is left at noPicture, so a key that needs
    // such a picture has to use key() itself.
    return key (plain, plain, dim);
}

// For the end of a range whose text is known in advance, such as the "0" and "100" of the K-ZONE
// level. The skin builder writes it with each new skin.
constexpr LabelStyle fixedRangeText (std::string_view text)
{
    // The style stores only a view, so the characters must outlive the table; both callers pass
    // literals. The other fields keep their defaults: 12 pixels high, plain, centred and white.
    return { .text = text };
}

// For texts that stand on either side of a middle one. The box of sub1MinLabel ends at x = 585,
// where that of sub1MaxLabel begins, and sub1MidLabel is centred on the same point (565 + 40 / 2).
// Aligned right and left with a margin of 2, the outer texts end at 583 and start at 587.
constexpr LabelStyle alignedRangeText (LabelStyle::Justification justification)
{
    // Designated initialisers have to follow the order in which LabelStyle declares its fields, so
    // justification comes before sideMargin.
    return { .justification = justification, .sideMargin = 2 };
}

// For the two captions above the sub knobs, whose boxes differ in height but end almost level, at
// 428 (402 + 26) and 427 (415 + 12). Bottom justification therefore lines up their last lines,
// where centring would lift the text in the taller box.
constexpr LabelStyle subCaption (LabelStyle::Justification justification)
{
    // In the 26 pixel high box of sub1ParaLabel the border takes 1 pixel above and below. The
    // remaining 24 have room for two lines of 11.
    return { .fontHeight = 11.0f, .weight = LabelStyle::Weight::bold, .justification = justification, .sideMargin = 2 };
}

// Takes all the defaults of LabelStyle. These include a text, so a label in this style loses what
// it showed when a skin is built and has to be given its caption again.
inline constexpr LabelStyle rangeText {};
// Differs from rangeText only in weight. Its text is replaced with each new skin too, unlike that
// of keptCaption.
inline constexpr LabelStyle caption { .weight = LabelStyle::Weight::bold };
// Without a text, styleLabel() skips setText(), so settingLabel comes through a change of skin
// with its wording intact while font, border and ink are renewed.
inline constexpr LabelStyle keptCaption { .weight = LabelStyle::Weight::bold, .text = std::nullopt };
// The ink is fixed, so this text stays black in each skin, unlike that of the drum pads beside it.
// The roll pad is 48 pixels wide.
inline constexpr LabelStyle rollPadText { .ink = LabelStyle::Ink::black, .sideMargin = 4 };
// The ink is named here and turned into a colour by the skin builder, which knows the skin. That
// keeps the table the same for all body colours.
inline constexpr LabelStyle drumPadText { .ink = LabelStyle::Ink::plainPad, .sideMargin = 4 };
// One style serves all the pad labels of the strip, which the skin builder goes through in turn. A
// text given here would be written to each of them alike, so it has none and the labels keep their
// own.
inline constexpr LabelStyle stripText { .fontHeight = 10.0f, .weight = LabelStyle::Weight::bold, .text = std::nullopt };

// The same picture comes first and second, so the knob looks no different under the mouse. The
// first also sets the control's size when a skin is built. pictureSize() takes each picture of a
// rotary to be as large as its row, so a list can be shared only by rows of equal size: here the
// three isolator knobs and the scene knob, all 64 by 64.
inline constexpr PictureList largeKnob { "VST_051.png", "VST_051.png", "VST_056.png", "VST_050.png" };
// Shared by the pitch knob and both sub knobs, all 44 by 44.
inline constexpr PictureList mediumKnob { "VST_053.png", "VST_053.png", "VST_057.png", "VST_052.png" };
// Used by the K-ZONE level knob, which is 34 by 34. It has the same four places as the larger
// knobs: base, base under the mouse, still overlay, turning top.
inline constexpr PictureList smallKnob { "VST_055.png", "VST_055.png", "VST_058.png", "VST_054.png" };
// Kick, snare, clap and hi-hat share this list, and their rows are all 48 by 26. The arguments are
// plain, lit, dim, so the file numbers do not run in order: VST_134 fills places 0 to 2, VST_133
// places 3 to 5 and VST_135 places 6 to 8. Sorting them by number would swap the plain and lit
// looks.
inline constexpr PictureList drumPad =
    key ({ "VST_134_01.png", "VST_134_02.png" }, { "VST_133_01.png", "VST_133_02.png" },
         { "VST_135_01.png", "VST_135_02.png" });

// clang-format off
inline constexpr auto rows = std::to_array<LayoutRow> ({
    { Control::bankButton, "BankButton", simpleImageButton, { 116, 387, 26, 26 },
      { "VST_061_01.png", "VST_061_01.png", "VST_061_02.png", noPicture } },
    { Control::tapButton, "TapButton", simpleImageButton, { 540, 177, 38, 38 },
      { "VST_060_01.png", "VST_060_01.png", "VST_060_02.png", noPicture } },
    { Control::nudgeButton, "NudgeButton", seesawButton, { 382, 183, 56, 26 },
      { "VST_062_01.png", "VST_062_01.png", "VST_062_02.png", "VST_062_03.png" } },
    { Control::quantizeButton, "BeatFollowingButton", blinkButton, { 381, 137, 58, 28 },
      key ({ "VST_105_01.png", "VST_105_02.png" }, { "VST_104_01.png", "VST_104_02.png" },
           { "VST_106_01.png", "VST_106_02.png" }) },
    { Control::autoButton, "AutoButton", blinkButton, { 534, 137, 48, 28 },
      key ({ "VST_102_01.png", "VST_102_02.png" }, { "VST_101_01.png", "VST_101_02.png" },
           { "VST_103_01.png", "VST_103_02.png" }) },
    { Control::inputButton, "InputButton", blinkButton, { 48, 246, 46, 26 },
      key ({ "VST_123_01.png", "VST_123_02.png" }, { "VST_122_01.png", "VST_122_02.png" },
           { "VST_124_01.png", "VST_124_02.png" }) },
    { Control::kzoneButton, "K-ZONEButton", blinkButton, { 48, 334, 46, 26 },
      key ({ "VST_126_01.png", "VST_126_02.png" }, { "VST_125_01.png", "VST_125_02.png" },
           { "VST_127_01.png", "VST_127_02.png" }) },
    { Control::isolatorButton, "IsolatorButton", blinkButton, { 215, 246, 46, 26 },
      effectKey ({ "VST_110_01.png", "VST_110_02.png" }, { "VST_112_01.png", "VST_112_02.png" }) },
    { Control::cutAddButton, "Shave/AddButton", blinkButton, { 270, 246, 46, 26 },
      effectKey ({ "VST_113_01.png", "VST_113_02.png" }, { "VST_115_01.png", "VST_115_02.png" }) },
    { Control::transRollButton, "Trans/RollButton", blinkButton, { 381, 246, 46, 26 },
      effectKey ({ "VST_116_01.png", "VST_116_02.png" }, { "VST_118_01.png", "VST_118_02.png" }) },
    { Control::gateDriveButton, "Gate/CompButton", blinkButton, { 436, 246, 46, 26 },
      effectKey ({ "VST_119_01.png", "VST_119_02.png" }, { "VST_121_01.png", "VST_121_02.png" }) },
    { Control::rollButton, "RollButton", blinkButton, { 178, 387, 48, 26 },
      key ({ "VST_131_01.png", "VST_131_02.png" }, { "VST_130_01.png", "VST_130_02.png" },
           { "VST_132_01.png", "VST_132_02.png" }), rollPadText },
    { Control::kickButton, "KickButton", blinkButton, { 232, 387, 48, 26 }, drumPad, drumPadText },
    { Control::snareButton, "SnareButton", blinkButton, { 286, 387, 48, 26 }, drumPad, drumPadText },
    { Control::clapButton, "ClapButton", blinkButton, { 340, 387, 48, 26 }, drumPad, drumPadText },
    { Control::hihatButton, "HihatButton", blinkButton, { 394, 387, 48, 26 }, drumPad, drumPadText },
    { Control::overDubButton, "4BeatButton", blinkButton, { 488, 387, 28, 26 },
      key ({ "VST_137_01.png", "VST_137_02.png" }, { "VST_136_01.png", "VST_136_02.png" },
           { "VST_138_01.png", "VST_138_02.png" }) },
    { Control::holdButton, "HoldButton", blinkButton, { 483, 443, 38, 38 },
      key ({ "VST_140_01.png", "VST_140_02.png" }, { "VST_139_01.png", "VST_139_02.png" },
           { "VST_141_01.png", "VST_141_02.png" }) },
    { Control::bpfEchoButton, "BpfEchoButton", blinkButton, { 601, 184, 80, 80 },
      effectKey ({ "VST_070_01.png", "VST_070_02.png" }, { "VST_090_01.png", "VST_090_02.png" }) },
    { Control::echoButton, "JetEchoButton", blinkButton, { 641, 159, 80, 80 },
      effectKey ({ "VST_071_01.png", "VST_071_02.png" }, { "VST_091_01.png", "VST_091_02.png" }) },
    { Control::noiseButton, "NoiseButton", blinkButton, { 690, 149, 80, 80 },
      effectKey ({ "VST_072_01.png", "VST_072_02.png" }, { "VST_092_01.png", "VST_092_02.png" }) },
    { Control::spiralUpButton, "SpiralUpButton", blinkButton, { 739, 159, 80, 80 },
      effectKey ({ "VST_073_01.png", "VST_073_02.png" }, { "VST_093_01.png", "VST_093_02.png" }) },
    { Control::reverbUpButton, "ReverbUpButton", blinkButton, { 779, 184, 80, 80 },
      effectKey ({ "VST_074_01.png", "VST_074_02.png" }, { "VST_094_01.png", "VST_094_02.png" }) },
    { Control::hpfEchoButton, "HpfEchoButton", blinkButton, { 601, 348, 80, 80 },
      effectKey ({ "VST_075_01.png", "VST_075_02.png" }, { "VST_095_01.png", "VST_095_02.png" }) },
    { Control::lpfEchoButton, "LpfEchoButton", blinkButton, { 641, 373, 80, 80 },
      effectKey ({ "VST_076_01.png", "VST_076_02.png" }, { "VST_096_01.png", "VST_096_02.png" }) },
    { Control::crushEchoButton, "CrushEchoButton", blinkButton, { 690, 383, 80, 80 },
      effectKey ({ "VST_077_01.png", "VST_077_02.png" }, { "VST_097_01.png", "VST_097_02.png" }) },
    { Control::spiralDownButton, "SpiralDownButton", blinkButton, { 739, 373, 80, 80 },
      effectKey ({ "VST_078_01.png", "VST_078_02.png" }, { "VST_098_01.png", "VST_098_02.png" }) },
    { Control::reverbDownButton, "ReverbDownButton", blinkButton, { 779, 348, 80, 80 },
      effectKey ({ "VST_079_01.png", "VST_079_02.png" }, { "VST_099_01.png", "VST_099_02.png" }) },
    { Control::bank1Led, "Bank1Led", blinkButton, { 246, 369, 21, 16 },
      key ({ "VST_182.png", "VST_183.png" }, { "VST_180.png", "VST_181.png" },
           { "VST_184.png", "VST_185.png" }, "VST_205.png") },
    { Control::bank2Led, "Bank2Led", blinkButton, { 300, 369, 21, 16 },
      key ({ "VST_188.png", "VST_189.png" }, { "VST_186.png", "VST_187.png" },
           { "VST_190.png", "VST_191.png" }, "VST_206.png") },
    { Control::bank3Led, "Bank3Led", blinkButton, { 354, 369, 21, 16 },
      key ({ "VST_194.png", "VST_195.png" }, { "VST_192.png", "VST_193.png" },
           { "VST_196.png", "VST_197.png" }, "VST_207.png") },
    { Control::bank4Led, "Bank4Led", blinkButton, { 408, 369, 21, 16 },
      key ({ "VST_200.png", "VST_201.png" }, { "VST_198.png", "VST_199.png" },
           { "VST_202.png", "VST_203.png" }, "VST_208.png") },
    { Control::deleteButton, "DeleteButton", blinkButton, { 474, 417, 56, 16 },
      key ({ "VST_143_01.png", "VST_143_02.png" }, { "VST_142_01.png", "VST_142_02.png" },
           { "VST_144_01.png", "VST_144_02.png" }, "VST_145_01.png") },
    { Control::muteButton, "MuteButton", blinkButton, { 478, 484, 48, 16 },
      key ({ "VST_147_01.png", "VST_147_02.png" }, { "VST_146_01.png", "VST_146_02.png" },
           { "VST_148_01.png", "VST_148_02.png" }, "VST_149_01.png") },
    { Control::sceneLed, "SceneLed", sceneLed, { 655, 231, 150, 150 },
      { "VST_154.png", "VST_152.png", "VST_150.png", "VST_153.png", "VST_151.png" } },
    { Control::sceneLabelLine, "SceneLabelLine", image, { 680, 354, 100, 35 }, { "VST_161.png" } },
    { Control::sceneRotaryShadow, "SceneRotaryShadow", image, { 696, 272, 84, 84 }, { "VST_059.png" } },
    { Control::releaseLed, "ReleaseLed", stepLed, { 894, 285, 7, 64 },
      { "VST_032.png", "VST_033.png", "VST_034.png", "VST_035.png" } },
    { Control::inLevelMeter, "InLevelMeter", levelMeter, { 145, 147, 177, 12 }, { "VST_031.png", "VST_030.png" } },
    { Control::outLevelMeter, "OutLevelMeter", levelMeter, { 145, 186, 177, 12 }, { "VST_031.png", "VST_030.png" } },
    { Control::tempoDigits, "7SegLed", blinkDigits, { 455, 157, 60, 28 },
      { "VST_018.png", "VST_000.png", "VST_001.png", "VST_002.png", "VST_003.png", "VST_004.png",
        "VST_005.png", "VST_006.png", "VST_007.png", "VST_008.png", "VST_009.png", "VST_020.png" } },
    { Control::nudgePercent, "NudgePercent", image, { 516, 175, 23, 12 }, { "VST_022.png" } },
    { Control::isolateLowRotary, "IsolateLowRotary", rotary, { 163, 277, 64, 64 }, largeKnob },
    { Control::isolateMidRotary, "IsolateMidRotary", rotary, { 316, 277, 64, 64 }, largeKnob },
    { Control::isolateHiRotary, "IsolateHiRotary", rotary, { 472, 277, 64, 64 }, largeKnob },
    { Control::sceneRotary, "SceneRotary", rotary, { 698, 274, 64, 64 }, largeKnob },
    { Control::kzoneLevelRotary, "K-ZONELevelRotary", rotary, { 62, 445, 34, 34 }, smallKnob },
    { Control::pitchRotary, "PitchRotary", rotary, { 153, 440, 44, 44 }, mediumKnob },
    { Control::sub1Rotary, "Sub1Rotary", rotary, { 563, 440, 44, 44 }, mediumKnob },
    { Control::sub2Rotary, "Sub2Rotary", rotary, { 846, 440, 44, 44 }, mediumKnob },
    { Control::settingSwitch, "SettingSwitch", slideSwitch, { 873, 164, 52, 20 },
      { "VST_040.png", "VST_040.png" }, {}, { .numPositions = 2, .knobSize = 3, .knobPicture = { 30, 20 } } },
    { Control::releaseSwitch, "ReleaseSwitch", slideSwitch, { 915, 229, 40, 23 },
      { "VST_041.png", "VST_041.png" }, {}, { .numPositions = 3, .knobSize = 8, .knobPicture = { 28, 23 } } },
    { Control::kzoneControl, "KzoneControl", kzoneStrip, { 239, 442, 188, 40 },
      { "VST_036.png", "VST_037.png", "VST_036.png", "VST_037.png", "VST_038.png", "VST_039.png",
        "VST_160.png" },
      stripText },
    { Control::releaseLever, "ReleaseLever", releaseLever, { 904, 285, 58, 68 },
      { "VST_042_01.png", "VST_042_02.png", "VST_042_03.png", "VST_042_04.png",
        "VST_042_01.png", "VST_042_02.png", "VST_042_03.png", "VST_042_04.png" } },
    { Control::loadButton, "LOAD", simpleImageButton, { 623, 0, 112, 95 },
      { "VST_310.png", "VST_311.png", "VST_312.png", "VST_313.png" } },
    { Control::linkButton, "LINK OFF", drawableButton, { 74, 0, 90, 74 },
      { "VST_305.png", "VST_306.png", "VST_307.png", "VST_305.png",
        "VST_300.png", "VST_301.png", "VST_302.png", "VST_305.png" } },
    { Control::connectLamp, "CONNECT", imageSelector, { 863, 0, 112, 95 }, { "VST_321.png", "VST_320.png" } },
    { Control::settingsButton, "Settings", simpleImageButton, { 743, 0, 112, 95 },
      { "VST_315.png", "VST_316.png", "VST_317.png", "VST_318.png" } },
    { Control::settingLabel, "SettingLabel", label, { 861, 198, 71, 12 }, {}, keptCaption },
    { Control::releaseLabel, "ReleaseLabel", label, { 890, 266, 83, 12 }, {}, caption },
    { Control::releaseLeverLabel, "ReleaseLeverLabel", label, { 911, 349, 40, 12 }, {}, caption },
    { Control::isoLowMinLabel, "IsoLowMinLabel", label, { 145, 351, 36, 12 }, {}, rangeText },
    { Control::isoLowMaxLabel, "IsoLowMaxLabel", label, { 209, 351, 36, 12 }, {}, rangeText },
    { Control::isoMidMinLabel, "IsoMidMinLabel", label, { 298, 351, 36, 12 }, {}, rangeText },
    { Control::isoMidMaxLabel, "IsoMidMaxLabel", label, { 362, 351, 36, 12 }, {}, rangeText },
    { Control::isoHiMinLabel, "IsoHiMinLabel", label, { 454, 351, 36, 12 }, {}, rangeText },
    { Control::isoHiMaxLabel, "IsoHiMaxLabel", label, { 518, 351, 36, 12 }, {}, rangeText },
    { Control::sceneMinLabel, "SceneMinLabel", label, { 693, 364, 23, 12 }, {}, rangeText },
    { Control::sceneMaxLabel, "SceneMaxLabel", label, { 739, 364, 36, 12 }, {}, rangeText },
    { Control::kzoneMinLabel, "KzoneMinLabel", label, { 46, 494, 23, 12 }, {}, fixedRangeText ("0") },
    { Control::kzoneMaxLabel, "KzoneMaxLabel", label, { 86, 494, 26, 12 }, {}, fixedRangeText ("100") },
    { Control::pitchMinLabel, "PitchMinLabel", label, { 143, 494, 26, 12 }, {}, rangeText },
    { Control::pitchMaxLabel, "PitchMaxLabel", label, { 182, 494, 28, 12 }, {}, rangeText },
    { Control::sub1MinLabel, "Sub1MinLabel", label, { 545, 493, 40, 12 }, {}, alignedRangeText (centredRight) },
    { Control::sub1MidLabel, "Sub1MidLabel", label, { 565, 493, 40, 12 }, {}, rangeText },
    { Control::sub1MaxLabel, "Sub1MaxLabel", label, { 585, 493, 100, 12 }, {}, alignedRangeText (centredLeft) },
    { Control::sub2MinLabel, "Sub2MinLabel", label, { 833, 493, 33, 12 }, {}, rangeText },
    { Control::sub2MaxLabel, "Sub2MaxLabel", label, { 873, 493, 33, 12 }, {}, rangeText },
    { Control::sub1ParaLabel, "Sub1ParaLabel", label, { 531, 402, 75, 26 }, {}, subCaption (bottomRight) },
    { Control::sub2ParaLabel, "Sub2ParaLabel", label, { 847, 415, 142, 12 }, {}, subCaption (bottomLeft) },
    { Control::rollLabel, "RollLabel", label, { 170, 370, 65, 16 }, {}, caption },
    { Control::settingsWindow, "SettingsWindow", settingWindow, { 330, 66, 572, 231 }, { "VST_400.png" } },
});
// clang-format on
} // namespace layout

/** One row for each Control, in child order. */
inline constexpr const auto& panelLayout = layout::rows;

// Returns a reference into the table itself and not a copy. It stays valid for the whole run, and
// the check below relies on its address.
constexpr const LayoutRow& layoutOf (Control control)
{
    // The enumerators count up from 0, so bankButton reads row 0 and nudgeButton row 2. The index
    // is not checked at run time, so control must be one of the named enumerators.
    return panelLayout[static_cast<std::size_t> (control)];
}

// The second condition compares addresses: each row must be the very one that layoutOf() finds for
// its control, which rules out swapped, doubled and skipped rows. It would still hold if rows were
// missing at the end, so the first condition requires the table to reach settingsWindow. That
// enumerator has to stay the last for the check to span them all, which also keeps the sheet in
// front of the other controls.
static_assert (panelLayout.back().control == Control::settingsWindow
                   && std::ranges::all_of (panelLayout,
                                           [] (const auto& row) { return &layoutOf (row.control) == &row; }),
               "The rows must follow the order of Control");
} // namespace tvl
