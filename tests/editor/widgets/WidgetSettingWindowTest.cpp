/*
 * Checks the settings sheet through its child components: where they sit, how the two
 * plug-and-play buttons exclude each other, and how one text is shared out among three labels. The
 * fixture builds a fresh sheet for each test.
 */
#include "widgets/WidgetSettingWindow.h"
#include "support/TestWindow.h"
#include "widgets/CustomLookAndFeel.h"

#include <gmock/gmock.h>

namespace tvl::test
{
namespace
{
struct SettingWindow : testing::Test
{
    SettingWindow()
    {
        CustomLookAndFeel::install();
        sheet.setBounds (330, 66, 572, 231);
    }

    std::vector<std::string> infoLines()
    {
        std::vector<std::string> lines;

        // The outer loop runs over the names, so the lines come out in this order whatever the
        // order of the children. A missing label shortens the list and fails the comparison.
        for (const auto* name : { "Version", "RightsLabel", "VST Plug-In Technology" })
            for (auto* child : sheet.getChildren())
                if (child->getName() == name)
                    lines.push_back (dynamic_cast<juce::Label&> (*child).getText().toStdString());

        return lines;
    }

    WidgetSettingWindow sheet { "SettingsWindow" };
};

TEST_F (SettingWindow, ItsChildrenKeepTheirPlacesOnThePanel)
{
    EXPECT_EQ (sheet.plugAndPlayOnButton.getPosition(), juce::Point (57, 68));
    EXPECT_EQ (sheet.okButton.getPosition(), juce::Point (348, 147));

    for (auto* child : sheet.getChildren())
        EXPECT_FALSE (child->getBounds().isEmpty()) << child->getName();

    // The sheet moves 30 left and 6 up, so the button moves 30 right and 6 down within it: 330 +
    // 348 and 300 + 378 are both 678.
    sheet.setBounds (300, 60, 600, 240);
    EXPECT_EQ (sheet.okButton.getPosition(), juce::Point (378, 153));
}

TEST_F (SettingWindow, PlugAndPlayIsEitherOnOrOff)
{
    TestWindow window (sheet);
    auto &on = sheet.plugAndPlayOnButton, &off = sheet.plugAndPlayOffButton;

    for (auto* chosen : { &on, &off, &off, &on })
    {
        window.click (*chosen);
        EXPECT_EQ (on.getToggleState(), chosen == &on);
        EXPECT_EQ (off.getToggleState(), chosen == &off);
    }
}

TEST_F (SettingWindow, TheInformationIsSplitAtItsFirstTwoLineBreaks)
{
    using Lines = std::vector<std::string>;

    // With fewer than two breaks the last label gets the whole text, and a line that no break ends
    // stays empty.
    for (const auto& [text, lines] : std::vector<std::pair<const char*, Lines>> {
             { "a\nb\nc\nd", { "a", "b", "c\nd" } },
             { "a\nb\n", { "a", "b", "" } },
             { "a\nb", { "a", "", "a\nb" } },
             { "a", { "", "", "a" } },
         })
    {
        sheet.setInfoText (text);
        EXPECT_EQ (infoLines(), lines);
    }
}
} // namespace
} // namespace tvl::test
