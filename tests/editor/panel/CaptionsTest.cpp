/*
 * Drives an open panel through EditorRig and compares the captions it shows with whole expected
 * strings, so even a leading space counts. Captions depend on the effect that runs, on the DEFAULT
 * or USER switch and on the loaded customization. The tests therefore load options, write
 * parameters or click keys, and then read the labels back as lists in a fixed order. The last test
 * leaves the wording aside and measures whether the texts fit their labels.
 */
#include "EditorRig.h"

#include "core/customize/Fixtures.h"

#include <array>

namespace tvl::test
{
using testing::Each;
using testing::ElementsAre;

namespace
{
struct LiveTexts : testing::Test, EditorRig
{
    /** The positions are those of the option table, so that no mistake in naming them can cancel out. */
    void useOptions (std::initializer_list<std::pair<int, int>> positionsAndValues)
    {
        Customization user;

        // The pair { 159, 8 } stores choice 8 at entry 159; entries that no pair names keep what a
        // new Customization holds.
        for (auto [position, choice] : positionsAndValues)
            user.table[static_cast<CustomizeEntry> (position)] = choice;

        useOptions (user.table);
    }

    void useOptions (const CustomizeTable& table)
    {
        std::map<CustomizeSection, std::string> sections;

        // Gathering by section means that customizeRows need not keep a section's rows together,
        // and a section without rows becomes an empty string.
        for (const auto& row : customizeRows)
            sections[row.section] += rowElement (row, table);

        load (element ("IsolateFx", "<Lock>0</Lock>" + sections[CustomizeSection::isolate])
              + element ("SceneFx", "<Lock>0</Lock>" + sections[CustomizeSection::scene])
              + element ("ReleaseFx", sections[CustomizeSection::release])
              + element ("KzoneFx", sections[CustomizeSection::kzone]));
        // The loaded options show only under USER, so a panel left at DEFAULT would go on showing
        // the default captions.
        hostWrites (Param::userSwitch, 1);
    }

    // Nests one element for each option inside that of the row; entryOf() finds the table entry
    // that holds the option's choice.
    static std::string rowElement (const CustomizeRow& row, const CustomizeTable& table)
    {
        std::string options;

        for (const auto& option : row.options)
            options += element (option.name, std::to_string (table[row.entryOf (option)]));

        return element (row.name, options);
    }

    Texts bandTexts() const
    {
        return textsOf ({ Control::isoLowMinLabel, Control::isoLowMaxLabel, Control::isoMidMinLabel,
                          Control::isoMidMaxLabel, Control::isoHiMinLabel, Control::isoHiMaxLabel });
    }

    Texts sceneTexts() const
    {
        // Echo effects fill the middle label and noise and reverb the outer two, so reading all
        // three also shows that the unused ones are empty.
        return textsOf ({ Control::sub1ParaLabel, Control::sub2ParaLabel, Control::sub1MinLabel, Control::sub1MidLabel,
                          Control::sub1MaxLabel });
    }

    Texts kzoneTexts() const
    {
        // The order is pitch minimum and maximum, the first track button, then the pads: eight
        // texts in the expected lists.
        auto texts = textsOf ({ Control::pitchMinLabel, Control::pitchMaxLabel });
        texts.push_back (trackTexts().front());

        for (auto* label : controls().strip().getPadLabels())
            texts.push_back (label->getText().toStdString());

        return texts;
    }

    Texts leverTexts (Param effect)
    {
        Texts texts;
        hostWrites (effect, 1);

        // Position 0 comes last, so the fourth text is that of the lever at rest, expected to be
        // empty, and the next effect starts from rest too.
        for (int position : { 1, 2, 3, 0 })
        {
            hostWrites (Param::releaseLever, position);
            texts.push_back (textsOf ({ Control::releaseLeverLabel }).front());
        }

        return texts;
    }

    /** Small type suffers more from shrinking than from anything else, so the boxes must leave little need for it. */
    // NOLINTNEXTLINE(misc-no-recursion): a walk down the panel's few levels of components.
    void expectEveryTextToFit (const juce::Component& parent) const
    {
        for (auto* child : parent.getChildren())
        {
            if (const auto* label = dynamic_cast<WidgetLabel*> (child))
            {
                // A font of height 20 may shrink to 17 but no further. EXPECT lets the walk go on
                // after a failure, so one run names every caption that is too small.
                EXPECT_GE (label->getFit().font.getHeight(), 0.85f * label->getFont().getHeight()) << label->getText();
            }

            expectEveryTextToFit (*child);
        }
    }
};
} // namespace

TEST_F (LiveTexts, TheBandKnobsShowTheRangeOfTheRunningEffect)
{
    // Six different texts result, so a label that took its neighbour's option would be noticed.
    useOptions ({ { 0, 1 }, { 1, 3 }, { 2, 0 }, { 3, 0 }, { 4, 2 }, { 5, 1 } });
    EXPECT_THAT (bandTexts(), Each (""));

    click (Param::isolator);
    EXPECT_THAT (bandTexts(), ElementsAre ("-12dB", "+9dB", "-6dB", "0dB", "-18dB", "+3dB"));

    hostWrites (Param::defaultSwitch, 1);
    EXPECT_THAT (bandTexts(), ElementsAre ("-oodB", "+6dB", "-oodB", "+6dB", "-oodB", "+6dB"));

    click (Param::gateDrive);
    EXPECT_THAT (bandTexts(), ElementsAre ("-100%", "+100%", "-100%", "+100%", "-100%", "+100%"));

    // The second click turns the effect off, and the isolator that ran before it must not bring
    // its range back.
    click (Param::gateDrive);
    EXPECT_THAT (bandTexts(), Each (""));
}

TEST_F (LiveTexts, EachSceneEffectNamesItsSubKnobsUnderDefaultAndUser)
{
    useOptions ({ { 34, 0 },  { 37, 1 },  { 40, 1 },  { 42, 2 },  { 46, 8 },  { 55, 2 }, { 62, 2 },
                  { 63, 3 },  { 65, 4 },  { 70, 6 },  { 79, 1 },  { 81, 1 },  { 91, 2 }, { 97, 2 },
                  { 101, 1 }, { 112, 1 }, { 114, 1 }, { 121, 1 }, { 125, 2 }, { 141, 2 } });

    // Each row holds the effect, its texts under DEFAULT and its texts under USER, in the order of
    // sceneTexts().
    const auto scenes = std::to_array<std::tuple<Param, Texts, Texts>> ({
        { Param::bpfEcho,
          { "ECHO TIME", "MODULATION", "", "1/2", "" },
          { "ECHO TIME - MILD", "RESONANCE - NONE", "", "1/16", "" } },
        { Param::echo,
          { "ECHO TIME", "FILTER RANGE", "", "1/2", "" },
          { "ECHO TIME", "FILTER RANGE - WIDE", "", "8/1", "" } },
        { Param::noise,
          { "NOISE GAIN", "MODULATION", "-18dB", "", "+6dB" },
          { "NOISE GAIN", "MODULATION - SIDE CHAIN", "-12dB", "", "+9dB" } },
        { Param::spiralUp,
          { "ECHO TIME", "PITCH", "", "1/2", "" },
          { "ECHO TIME", "PITCH TYPE - KEY", "", "2/1", "" } },
        { Param::reverbUp,
          { "REVERB TIME", "FILTER", "MIN", "", "MAX" },
          { "REVERB TIME - SHORT", "BPF", "MIN", "", "MAX" } },
        { Param::hpfEcho,
          { "ECHO TIME", "MODULATION", "", "1/2", "" },
          { "ECHO TIME - WILD", "MODULATION - SAW", "", "1/2", "" } },
        { Param::lpfEcho,
          { "ECHO TIME", "MODULATION", "", "1/2", "" },
          { "ECHO TIME - DEFAULT", "RESONANCE - MILD", "", "1/2", "" } },
        { Param::crushEcho,
          { "ECHO TIME", "MODULATION", "", "1/2", "" },
          { "ECHO TIME - MILD", "MODULATION - SQUARE", "", "1/2", "" } },
        { Param::spiralDown,
          { "ECHO TIME", "PITCH", "", "1/2", "" },
          { "ECHO TIME", "PITCH TYPE - LINEAR", "", "1/2", "" } },
        { Param::reverbDown,
          { "REVERB TIME", "FILTER", "MIN", "", "MAX" },
          { "REVERB TIME - LONG", "LPF", "MIN", "", "MAX" } },
    });

    // USER is checked first because the switch already stands there, and it is restored at the end
    // for the next row. The previous scene is never switched off, so the new one has to replace
    // its captions.
    for (const auto& [id, underDefault, underUser] : scenes)
    {
        hostWrites (id, 1);
        EXPECT_EQ (sceneTexts(), underUser);
        hostWrites (Param::defaultSwitch, 1);
        EXPECT_EQ (sceneTexts(), underDefault);
        hostWrites (Param::userSwitch, 1);
    }

    EXPECT_THAT (textsOf ({ Control::sceneMinLabel, Control::sceneMaxLabel }), ElementsAre ("0", "100"));
    // The last row of the table is still running here, so switching it off leaves no scene to
    // name.
    hostWrites (Param::reverbDown, 0);
    EXPECT_THAT (sceneTexts(), Each (""));
    EXPECT_THAT (textsOf ({ Control::sceneMinLabel, Control::sceneMaxLabel }), Each (""));
}

TEST_F (LiveTexts, TheNoiseGainNamesTheStepsThatItPlays)
{
    // The gains of the quietest and the loudest end of the knob, in dB, as the noise plays them. Only a newer
    // document reaches every step, and each end is tried against the choice of the other that rises from them all.
    const Texts lowest { "-oodB", "-18dB", "-12dB", "-6dB", "-3dB", "0dB", " +3dB", "+6dB" };
    // The index is the choice, and the gains do not rise with it: choice 3 is +9dB, while choice 4
    // drops to -18dB.
    const Texts highest { "0dB", " +3dB", "+6dB", "+9dB", "-18dB", "-12dB", "-6dB", "-3dB" };
    const auto useRange = [this] (int minimum, int maximum)
    {
        // The first document has no sections; the range stands in a second one, marked 1.1, that
        // follows it in the same file.
        load ("", {}, false,
              document (element ("SceneFx", element ("Noise", element ("Sub1MinSld", std::to_string (minimum))
                                                                  + element ("Sub1MaxSld", std::to_string (maximum)))),
                        "1.1"));
        hostWrites (Param::userSwitch, 1);
    };
    hostWrites (Param::noise, 1);

    for (int choice = 0; choice < 8; ++choice)
    {
        // Maximum choice 3 is +9dB, above even the highest minimum of +6dB. Below, minimum choice
        // 0 is -oodB, under even the lowest maximum of -18dB.
        useRange (choice, 3);
        EXPECT_THAT (textsOf ({ Control::sub1MinLabel }), ElementsAre (lowest[static_cast<std::size_t> (choice)]));
        useRange (0, choice);
        EXPECT_THAT (textsOf ({ Control::sub1MaxLabel }), ElementsAre (highest[static_cast<std::size_t> (choice)]));
    }
}

TEST_F (LiveTexts, Sub1NamesTheBeatOfItsZone)
{
    // These are the last values of the first three zones. For the first effect 96 still gives 1/4
    // and 97 gives 1/2, then 158 and 159 part 1/2 from 3/4, and 220 and 221 part 3/4 from 1/1.
    for (auto [id, lastValues] : { std::pair { Param::bpfEcho, std::array { 96, 158, 220 } },
                                   std::pair { Param::echo, std::array { 65, 131, 193 } } })
    {
        Texts beats;
        hostWrites (id, 1);

        for (int last : lastValues)
        {
            for (int sub1 : { last, last + 1 })
            {
                hostWrites (Param::sub1, sub1);
                beats.push_back (textsOf ({ Control::sub1MidLabel }).front());
            }
        }

        EXPECT_THAT (beats, ElementsAre ("1/4", "1/2", "1/2", "3/4", "3/4", "1/1"));
    }

    // The knob stands at 194, in the last zone, so the drag has to carry it down to 65 or lower to
    // show 1/4. The label is read without a settle() after dragBy().
    press (controls().knob (Param::sub1));
    window->dragBy (-400, 0);
    EXPECT_THAT (textsOf ({ Control::sub1MidLabel }), ElementsAre ("1/4"));
}

TEST_F (LiveTexts, TheLeverAndKzoneFollowDefaultAndUser)
{
    EXPECT_THAT (kzoneTexts(), ElementsAre ("-12", "+12", "ROLL", "1/8", "1/4", "1/2", "1/1", "2/1"));
    EXPECT_THAT (leverTexts (Param::vinylBrakeSwitch), ElementsAre (" 16/1", " 4/1", " 3/4", ""));
    EXPECT_THAT (leverTexts (Param::echoSwitch), ElementsAre (" 1/1", " 1/2", " 1/4", ""));
    EXPECT_THAT (leverTexts (Param::backSpinSwitch), ElementsAre (" 8/1", " 2/1", " 1/1", ""));

    // The switch stays at USER, so only the load itself can bring the new texts.
    hostWrites (Param::userSwitch, 1);
    // Eight options change eight texts: five in the K-zone list and one for each lever effect. The
    // other texts must stay as they were above.
    useOptions ({ { 154, 0 }, { 159, 8 }, { 167, 8 }, { 173, 2 }, { 234, 4 }, { 235, 0 }, { 268, 8 }, { 272, 15 } });

    EXPECT_THAT (kzoneTexts(), ElementsAre ("-5", "+1", "DIVIDE ROLL", "1/32", "1/4", "1/2", "1/1", "1/3"));
    EXPECT_THAT (leverTexts (Param::vinylBrakeSwitch), ElementsAre (" 16/1", " 4/1", "1/8", ""));
    EXPECT_THAT (leverTexts (Param::echoSwitch), ElementsAre (" 8/1", " 1/2", " 1/4", ""));
    EXPECT_THAT (leverTexts (Param::backSpinSwitch), ElementsAre (" 8/1", " 32/1", " 1/1", ""));
}

TEST_F (LiveTexts, EveryChoiceOfEveryOptionFitsItsLabel)
{
    constexpr int mostChoices = 16;

    for (int choice = 0; choice < mostChoices; ++choice)
    {
        CustomizeTable table;

        // The remainder keeps each choice within its option's range: with a maximum of 3, round 5
        // sets choice 1. Sixteen rounds reach every choice of an option whose maximum is 15 or
        // less.
        for (const auto& row : customizeRows)
            for (const auto& option : row.options)
                table[row.entryOf (option)] = choice % (option.maximum + 1);

        useOptions (table);
        hostWrites (isolateButtons[choice % 3], 1);
        hostWrites (releaseSwitch[choice % 3], 1);
        // At position 0 the lever's label is empty, which would leave nothing to measure.
        hostWrites (Param::releaseLever, 1);

        // The scenes share their labels, so the whole panel is measured again under each of them.
        for (auto id : sceneButtons)
        {
            hostWrites (id, 1);
            expectEveryTextToFit (*editor);
        }

        hostWrites (Param::releaseLever, 0);
    }
}
} // namespace tvl::test
