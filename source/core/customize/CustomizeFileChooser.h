#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace juce
{
class FileChooser;
}

namespace tvl
{
/** The dialog in which the user picks a customization file. Message thread.

    Destroying this closes an open dialog without an answer.
*/
class CustomizeFileChooser
{
public:
    /** Gets nothing if the user cancels. The wait cursor shows while it runs. */
    using Answer = std::function<void (std::optional<juce::File>)>;

    CustomizeFileChooser();
    ~CustomizeFileChooser();

    bool isOpen() const { return dialog != nullptr; }

    /** Returns at once. The dialog starts at the given path or, if that is empty, at the working directory. */
    void open (const juce::String& startPath, Answer);

private:
    std::unique_ptr<juce::FileChooser> dialog;
};
} // namespace tvl
