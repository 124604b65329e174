#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "support/TestWindow.h"

#include "support/MessageLoop.h"

#include <stdexcept>

namespace tvl::test
{
namespace
{
XErrorHandler xlibsOwnHandler = nullptr;

/** Test programs share a server, and one may close its window just after the server named it to another, as the
    window with the focus. JUCE then asks about it and is told that there is no such window, which Xlib's own handler
    punishes by ending the program. JUCE puts in a handler of its own only for an application, not for a plug-in. */
int forgiveVanishedWindows (::Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow)
        return 0;

    return xlibsOwnHandler != nullptr ? xlibsOwnHandler (display, error) : 0;
}

/** JUCE expects a window manager to have named these atoms, and dies on a bare server. The connection stays open,
    because a server forgets them when its last client leaves. */
class ServerConnection
{
public:
    ServerConnection()
    {
        XInitThreads();
        xlibsOwnHandler = XSetErrorHandler (forgiveVanishedWindows);
        display = XOpenDisplay (nullptr);

        if (display == nullptr)
            return;

        for (const auto* atom :
             { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_STATE", "WM_CHANGE_STATE", "_NET_WM_PING",
               "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO" })
            XInternAtom (display, atom, False);
    }

    ~ServerConnection()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    /** Keeps the server's own pointer from entering a window and sending events of its own. */
    void parkPointer() const
    {
        if (display == nullptr)
            throw std::runtime_error ("This test needs an X server: run it under xvfb-run");

        const auto screen = DefaultScreen (display);
        XWarpPointer (display, None, RootWindow (display, screen), 0, 0, 0, 0, DisplayWidth (display, screen) - 1,
                      DisplayHeight (display, screen) - 1);
        XSync (display, False);
    }

private:
    ::Display* display = nullptr;
};

const ServerConnection server;

constexpr int frameMargin = 8;
constexpr int pauseBetweenClicksMs = 1000;

struct
{
    juce::Point<int> screenPosition;
    juce::ModifierKeys buttons;
    juce::int64 timeMs = 0;
} mouse;

/** JUCE asks the server where the mouse is, whatever the last event said. */
Bool queryOurMouse (::Display*, ::Window, ::Window*, ::Window*, int* x, int* y, int*, int*, unsigned int* buttons)
{
    *x = mouse.screenPosition.x;
    *y = mouse.screenPosition.y;
    *buttons = mouse.buttons.isLeftButtonDown() ? Button1Mask : 0;
    return True;
}
} // namespace

TestWindow::TestWindow (juce::Component& content)
{
    server.parkPointer();

    content.setTopLeftPosition (frameMargin, frameMargin);
    frame.setSize (content.getRight() + frameMargin, content.getBottom() + frameMargin);
    frame.addAndMakeVisible (content);
    frame.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    frame.setVisible (true);

    juce::X11Symbols::getInstance()->xQueryPointer = queryOurMouse;
    moveAway();

    // A panel that paints more slowly than the screen refreshes, as under a sanitizer while audio runs, always has a
    // repaint waiting, so the queue never runs dry.
    deliverMessages (std::chrono::seconds (1));
}

TestWindow::~TestWindow()
{
    release();
    moveAway();
}

void TestWindow::moveTo (juce::Component& target, juce::Point<int> point)
{
    windowUnderMouse = target.getTopLevelComponent();
    mouse.screenPosition = target.localPointToGlobal (point);
    send (mouse.buttons);
}

void TestWindow::moveAway()
{
    moveTo (frame, {});
}

void TestWindow::press (juce::Component& target, juce::Point<int> point)
{
    mouse.timeMs += pauseBetweenClicksMs;
    moveTo (target, point);
    send (juce::ModifierKeys::leftButtonModifier);
}

void TestWindow::dragBy (int right, int down)
{
    mouse.screenPosition += { right, down };
    send (mouse.buttons);
}

void TestWindow::release()
{
    send ({});
}

void TestWindow::click (juce::Component& target, juce::Point<int> point)
{
    press (target, point);
    release();
}

void TestWindow::doubleClick (juce::Component& target)
{
    click (target);
    send (juce::ModifierKeys::leftButtonModifier);
    release();
}

void TestWindow::send (juce::ModifierKeys buttons)
{
    mouse.buttons = juce::ModifierKeys::currentModifiers = buttons;

    auto& peer = *(windowUnderMouse != nullptr ? *windowUnderMouse : frame).getPeer();
    peer.handleMouseEvent (
        juce::MouseInputSource::InputSourceType::mouse, peer.globalToLocal (mouse.screenPosition.toFloat()), buttons,
        juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, ++mouse.timeMs);
}

juce::Image snapshot (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, false);
    return image;
}
} // namespace tvl::test
