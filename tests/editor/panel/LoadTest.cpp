/*
 * Loads customization files through the panel's load key, with a shell script in the place of the
 * file dialog, and checks the captions or the alert that follow. The dialog is a separate process,
 * so its answer arrives some time after the click and the tests wait for it with runUntil().
 */
#include "EditorRig.h"

#include "core/customize/Fixtures.h"

namespace tvl::test
{
namespace
{
/** On Linux the file dialog is another program, so a script of that name can stand in for its user. */
struct LoadKey : testing::Test, EditorRig
{
    LoadKey()
    {
        // The scratch folder comes first in the search path, so the script is found before an
        // installed program of the same name.
        setenv ("PATH", (folder.root.getFullPathName().toStdString() + ":" + searchPath).c_str(), 1);
        // Under a KDE session JUCE would ask for kdialog and the script would never run.
        unsetenv ("KDE_FULL_SESSION");
        hostWrites (Param::userSwitch, 1);
        hostWrites (Param::isolator, 1);
    }

    // The environment belongs to the whole process, so later tests need the old path back.
    ~LoadKey() override { setenv ("PATH", searchPath.c_str(), 1); }

    void pick (const juce::File& file)
    {
        folder.write ("zenity", "#!/bin/sh\necho '" + file.getFullPathName().toStdString() + "'")
            .setExecutePermission (true);
        click (Control::loadButton);
    }

    static juce::AlertWindow* alert()
    {
        return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    }

    void expectTheAlertAndDismissIt()
    {
        ASSERT_TRUE (runUntil (alert));
        EXPECT_EQ (alert()->getName(), "TVL-7742 Plug-in");
        EXPECT_TRUE (alert()->getDescription().endsWith ("The QTD file is corrupt. Loading has failed."));

        const auto& children = alert()->getChildren();
        auto& ok = **std::ranges::find (children, "OK", &juce::Component::getName);
        EXPECT_EQ (ok.findColour (juce::TextButton::buttonColourId).getARGB(), 0xffbbbbff);
        EXPECT_EQ (ok.findColour (juce::TextButton::textColourOffId).getARGB(), 0xfff8f8f8);

        click (ok);
        EXPECT_EQ (alert(), nullptr);
    }

    std::string lowMaximum() const { return textsOf ({ Control::isoLowMaxLabel }).front(); }

    // Initialised before the constructor's body runs, so it holds the path as it was before the
    // change.
    const std::string searchPath = std::getenv ("PATH");
    const ScratchFolder folder;
    const juce::File corruptFile = folder.write ("corrupt.QTD", "<TVL-7742 version=\"1.0\"><IsolateFx>");
};
} // namespace

TEST_F (LoadKey, AGoodFileChangesTheCaptionsAndACorruptOneShowsTheAlert)
{
    pick (exampleFile());
    EXPECT_TRUE (runUntil ([this] { return lowMaximum() == "+3dB"; }));
    EXPECT_EQ (alert(), nullptr);

    pick (corruptFile);
    expectTheAlertAndDismissIt();
    // The caption no longer shows the "+3dB" of the good file, so a failed load does not keep the
    // earlier customization.
    EXPECT_EQ (lowMaximum(), "+6dB");
}

TEST_F (LoadKey, TheDialogMayOutlastTheEditor)
{
    pick (corruptFile);
    // The editor goes while the answer may still be on its way; the alert must appear all the
    // same.
    closeEditor();
    expectTheAlertAndDismissIt();
}
} // namespace tvl::test
