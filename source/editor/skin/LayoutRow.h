#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tvl
{
// GCC takes a scoped enumerator for a shadow of the parameter range with the same name.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"

/** The editor's children in child order, which is also their order from back to front. */
enum class Control
{
    // clang-format off
    bankButton, tapButton, nudgeButton,
    quantizeButton, autoButton, inputButton, kzoneButton,
    isolatorButton, cutAddButton, transRollButton, gateDriveButton,
    rollButton, kickButton, snareButton, clapButton, hihatButton, overDubButton, holdButton,
    bpfEchoButton, echoButton, noiseButton, spiralUpButton, reverbUpButton,
    hpfEchoButton, lpfEchoButton, crushEchoButton, spiralDownButton, reverbDownButton,
    bank1Led, bank2Led, bank3Led, bank4Led, deleteButton, muteButton,
    sceneLed, sceneLabelLine, sceneRotaryShadow, releaseLed, inLevelMeter, outLevelMeter, tempoDigits, nudgePercent,
    isolateLowRotary, isolateMidRotary, isolateHiRotary, sceneRotary,
    kzoneLevelRotary, pitchRotary, sub1Rotary, sub2Rotary,
    settingSwitch, releaseSwitch, kzoneControl, releaseLever,
    loadButton, linkButton, connectLamp, settingsButton,
    settingLabel, releaseLabel, releaseLeverLabel,
    isoLowMinLabel, isoLowMaxLabel, isoMidMinLabel, isoMidMaxLabel, isoHiMinLabel, isoHiMaxLabel,
    sceneMinLabel, sceneMaxLabel, kzoneMinLabel, kzoneMaxLabel, pitchMinLabel, pitchMaxLabel,
    sub1MinLabel, sub1MidLabel, sub1MaxLabel, sub2MinLabel, sub2MaxLabel, sub1ParaLabel, sub2ParaLabel, rollLabel,
    settingsWindow
    // clang-format on
};

#pragma GCC diagnostic pop

/** The widget class of a control, and with it the meaning of its pictures, listed here in their order. */
enum class ControlKind
{
    simpleImageButton, ///< normal, over, down, disabled
    seesawButton,      ///< normal, over, down on the left, down on the right
    blinkButton,       ///< off, over and on for each of plain, lit and dim; then disabled
    sceneLed,          ///< off, on A, on B, glow A, glow B
    image,             ///< the picture
    stepLed,           ///< steps 0 to 3
    levelMeter,        ///< unlit, lit
    blinkDigits,       ///< empty cell, digits 0 to 9, minus
    rotary,            ///< knob, knob under the mouse, overlay that stands still, top that turns
    slideSwitch,       ///< knob, knob under the mouse
    kzoneStrip,        ///< base, base held, base over, base over and held, pad, pad lit, overlay
    releaseLever,      ///< positions 0 to 3, then the same under the mouse
    drawableButton,    ///< normal, over, down, disabled; then the same while on
    imageSelector,     ///< index 0, index 1
    label,             ///< none
    settingWindow      ///< the sheet
};

struct PixelSize
{
    int width = 0, height = 0;

    constexpr bool operator== (const PixelSize&) const = default;
};

/** A rectangle in pixels from the editor's top left corner. */
struct PixelBounds
{
    int x = 0, y = 0, width = 0, height = 0;

    constexpr PixelSize size() const { return { width, height }; }
    constexpr bool operator== (const PixelBounds&) const = default;
};

/** Stands in a picture list where the widget is to get an empty image. */
inline constexpr std::string_view noPicture;

/** The file names of a control's pictures, in the order that its ControlKind gives. */
class PictureList
{
public:
    constexpr PictureList() = default;

    constexpr PictureList (std::initializer_list<std::string_view> fileNames) : count (fileNames.size())
    {
        std::ranges::copy (fileNames, names.begin());
    }

    constexpr std::size_t size() const { return count; }
    constexpr std::string_view operator[] (std::size_t index) const { return names[index]; }
    constexpr auto begin() const { return names.begin(); }
    constexpr auto end() const { return names.begin() + static_cast<std::ptrdiff_t> (count); }

private:
    std::array<std::string_view, 12> names {};
    std::size_t count = 0;
};

/** How a live text is set. Its background is always transparent. */
struct LabelStyle
{
    enum class Justification
    {
        centred,
        centredLeft,
        centredRight,
        bottomLeft,
        bottomRight
    };

    enum class Weight
    {
        plain,
        bold
    };

    enum class Ink
    {
        white,
        black,
        plainPad ///< the skin's colour for the text of a pad that is neither lit nor dim
    };

    float fontHeight = 12.0f;
    Weight weight = Weight::plain;
    Justification justification = Justification::centred;
    Ink ink = Ink::white;
    int sideMargin = 0;
    std::optional<std::string_view> text = ""; ///< what a new skin sets; without a value the label keeps its text
};

struct SlideTravel
{
    int numPositions = 0;
    int knobSize = 0;
    PixelSize knobPicture;
};

/** All that a skin gives one control. */
struct LayoutRow
{
    Control control;
    std::string_view name; ///< the component's name
    ControlKind kind;
    PixelBounds bounds; ///< with the built-in pictures; see boundsWith()
    PictureList pictures {};
    std::optional<LabelStyle> label {}; ///< of a label, of a pad's own label, or of each of the strip's five
    SlideTravel travel {};              ///< of a slide switch
};

inline constexpr int numTempoDigits = 3;
inline constexpr PixelSize kzonePadSize { 36, 40 };
inline constexpr PixelBounds levelMeterArea { 0, 0, 176, 12 }; ///< within the meter

/** A control's bounds once its pictures are loaded: a replaced picture may have another size than the built-in one. */
constexpr PixelBounds boundsWith (const LayoutRow& row, PixelSize firstPicture)
{
    if (row.kind == ControlKind::label || row.kind == ControlKind::slideSwitch)
        return row.bounds;

    const auto picturesAcross = row.kind == ControlKind::blinkDigits ? numTempoDigits : 1;
    return { row.bounds.x, row.bounds.y, picturesAcross * firstPicture.width, firstPicture.height };
}

/** The size of the built-in picture at an index of a row's list. */
constexpr PixelSize pictureSize (const LayoutRow& row, std::size_t index)
{
    constexpr std::size_t numWholeStripPictures = 4;

    switch (row.kind)
    {
        case ControlKind::blinkDigits: return { row.bounds.width / numTempoDigits, row.bounds.height };
        case ControlKind::slideSwitch: return row.travel.knobPicture;
        case ControlKind::kzoneStrip: return index < numWholeStripPictures ? row.bounds.size() : kzonePadSize;
        default: return row.bounds.size();
    }
}
} // namespace tvl
