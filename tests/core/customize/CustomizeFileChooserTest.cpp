/*
 * Drives the manager's load dialog by putting a shell script named zenity first on PATH, so that
 * each test decides whether its user picks a file, cancels or leaves the dialog open. A press
 * writes the script and asks for a file, and the results gather in a list while the message loop
 * runs. The script also notes its working directory and arguments, which show how the dialog was
 * opened.
 */
#include "Instance.h"
#include "support/MessageLoop.h"

#include <gmock/gmock.h>

namespace tvl::test
{
namespace
{
/** On Linux the file dialog is another program. A script of that name stands in for it and for its user. */
struct CustomizeFileChooserTest : testing::Test
{
    CustomizeFileChooserTest()
    {
        setenv ("PATH", (folder.root.getFullPathName().toStdString() + ":" + searchPath).c_str(), 1);
        // In a KDE session JUCE can prefer kdialog, and the script would then go unused.
        unsetenv ("KDE_FULL_SESSION");
    }

    ~CustomizeFileChooserTest() override { setenv ("PATH", searchPath.c_str(), 1); }

    void pressLoad (const juce::String& script)
    {
        const auto notesAndScript = "#!/bin/sh\necho \"$PWD $*\" > " + notes.getFullPathName().quoted() + "\n" + script;
        folder.write ("zenity", notesAndScript.toStdString()).setExecutePermission (true);
        instance->manager.chooseAndLoadCustomizeFile ([this] (FileResult result) { results.push_back (result); });
    }

    FileResult resultOf (const juce::String& script)
    {
        results.clear();
        pressLoad (script);
        EXPECT_TRUE (runUntil ([this] { return ! results.empty(); }));
        return results.at (0);
    }

    const std::string searchPath = std::getenv ("PATH");
    // Declared before the instance, so that the folder outlives it.
    const ScratchFolder folder;
    const juce::File notes = folder.root.getChildFile ("notes");
    std::optional<Instance> instance { std::in_place };
    std::vector<FileResult> results;
};
} // namespace

TEST_F (CustomizeFileChooserTest, ThePickedFileIsLoadedAndACancelChangesNothing)
{
    const auto workingDirectory = juce::File::getCurrentWorkingDirectory();
    const auto set = writeSet (folder, "sets/club", 1000.0);

    EXPECT_EQ (resultOf ("echo " + set.getFullPathName().quoted()), FileResult::done);
    EXPECT_EQ (instance->manager.getSampleName (1, 0), "club.wav");

    const auto saved = instance->save();
    EXPECT_EQ (resultOf ("exit 1"), FileResult::cancelled);
    EXPECT_EQ (instance->save(), saved);

    // Each run overwrites the notes, so these are the second dialog's. The space after /sets marks
    // the end of its working directory: it opened beside the file loaded before.
    for (const auto* word : { "/sets ", "club.QTD", "Select file to load...", "*.QTD" })
        EXPECT_THAT (notes.loadFileAsString().toStdString(), testing::HasSubstr (word));

    EXPECT_EQ (juce::File::getCurrentWorkingDirectory(), workingDirectory);
    EXPECT_EQ (resultOf ("echo " + notes.getFullPathName().quoted()), FileResult::corrupt);
}

TEST_F (CustomizeFileChooserTest, AnOpenDialogAdmitsNoSecondAndGoesWithThePlugIn)
{
    // With exec the shell becomes the sleep, so ending that process leaves no child running.
    pressLoad ("exec sleep 60");
    EXPECT_THAT (results, testing::IsEmpty());

    instance->manager.chooseAndLoadCustomizeFile ([this] (FileResult result) { results.push_back (result); });
    instance.reset();
    deliverMessages();
    // Two requests give one result between them.
    EXPECT_THAT (results, testing::ElementsAre (FileResult::cancelled));
}
} // namespace tvl::test
