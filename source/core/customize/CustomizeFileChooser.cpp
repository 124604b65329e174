/*
 * Shows JUCE's asynchronous file dialog and passes the picked file, or nothing, to the caller's
 * answer.
 */
#include "customize/CustomizeFileChooser.h"

#include "customize/ForeignInput.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tvl
{
// Defined here because the header only declares juce::FileChooser, and unique_ptr needs the whole
// type to delete it.
CustomizeFileChooser::CustomizeFileChooser() = default;
CustomizeFileChooser::~CustomizeFileChooser() = default;

void CustomizeFileChooser::open (const juce::String& startPath, Answer answer)
{
    const auto whenClosed = [this, answer = std::move (answer)] (const juce::FileChooser&)
    {
        // Moving the dialog out makes isOpen() false before the answer runs, so the answer may
        // open another, while the local keeps this one alive until the callback ends.
        const auto closed = std::move (dialog);
        const auto files = closed->getResults();

        juce::MouseCursor::showWaitCursor();
        answer (files.isEmpty() ? std::nullopt : std::optional (files.getFirst()));
        juce::MouseCursor::hideWaitCursor();
    };

    const auto workingDirectory = juce::File::getCurrentWorkingDirectory();
    const auto start = startPath.isEmpty() ? workingDirectory : resolvePath (startPath);

    dialog = std::make_unique<juce::FileChooser> ("Select file to load...", start, "*.QTD");
    dialog->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles, whenClosed);

    // To start the desktop's own dialog on Linux, JUCE moves the host's working directory, where samples may be sought.
    workingDirectory.setAsCurrentWorkingDirectory();
}
} // namespace tvl
