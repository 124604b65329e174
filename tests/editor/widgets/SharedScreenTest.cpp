// Before Xlib's macros.
#include <gmock/gmock.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "support/TestWindow.h"

namespace tvl::test
{
namespace
{
::Window goneWindow = 0;

void focusOnTheGoneWindow (::Display*, ::Window* focus, int* revertTo)
{
    *focus = goneWindow;
    *revertTo = RevertToParent;
}

/** What the server may still name, for a moment, after another program has closed it. */
::Window windowThatHasGone()
{
    auto& x = *juce::X11Symbols::getInstance();
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    const auto root = x.xRootWindow (display, x.xDefaultScreen (display));
    const auto window =
        x.xCreateWindow (display, root, 0, 0, 1, 1, 0, CopyFromParent, InputOutput, nullptr, 0, nullptr);
    x.xDestroyWindow (display, window);
    x.xSync (display, False);
    return window;
}
} // namespace

// A button that takes the keyboard asks the server who has it, and then about that window.
TEST (SharedScreen, AClickSurvivesTheFocusBeingOnAWindowThatHasJustGone)
{
    juce::TextButton button ("Focus");
    button.setSize (40, 20);
    button.setWantsKeyboardFocus (true);
    TestWindow window (button);

    auto clicks = 0;
    button.onClick = [&] { ++clicks; };
    goneWindow = windowThatHasGone();
    auto& x = *juce::X11Symbols::getInstance();
    const auto realFocus = std::exchange (x.xGetInputFocus, focusOnTheGoneWindow);
    window.click (button);
    x.xGetInputFocus = realFocus;

    EXPECT_EQ (clicks, 1);
}
} // namespace tvl::test
