#include "NativeWindow.h"

#include "Failure.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tvl::host
{
namespace
{
// JUCE looks these up without creating them, and dies with BadAtom where no window manager has done so.
constexpr auto windowManagerAtoms = { "WM_PROTOCOLS",
                                      "WM_TAKE_FOCUS",
                                      "WM_DELETE_WINDOW",
                                      "WM_STATE",
                                      "WM_CHANGE_STATE",
                                      "_NET_WM_PING",
                                      "_NET_WM_STATE",
                                      "_NET_WM_WINDOW_TYPE",
                                      "_NET_WM_WINDOW_TYPE_NORMAL",
                                      "_NET_WM_WINDOW_TYPE_COMBO" };

// Xlib's own handler ends the process on any error, even a plug-in's about a window that has just gone.
int carryOn (Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

struct NativeWindow::Native
{
    Display* display = XOpenDisplay (nullptr);
    Window window = None;
    Size size {};
    bool wasClosed = false;
};

NativeWindow::NativeWindow() : native (std::make_unique<Native>())
{
    auto* const display = native->display;

    if (display == nullptr)
        throw Failure ("there is no X display for the editor (xvfb-run provides one)");

    XSetErrorHandler (carryOn);

    for (const auto* name : windowManagerAtoms)
        XInternAtom (display, name, False);

    native->window = XCreateSimpleWindow (display, XDefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
    auto closeRequest = XInternAtom (display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols (display, native->window, &closeRequest, 1);

    // The plug-in has a connection of its own, and must find the window there.
    XSync (display, False);
}

NativeWindow::~NativeWindow()
{
    XCloseDisplay (native->display);
}

void* NativeWindow::handle() const
{
    return reinterpret_cast<void*> (native->window);
}

void NativeWindow::show (const std::string& title, Size size)
{
    native->size = size;
    XStoreName (native->display, native->window, title.c_str());
    XResizeWindow (native->display, native->window, size.width, size.height);
    XMapRaised (native->display, native->window);
    XSync (native->display, False);
}

void NativeWindow::dispatchEvents()
{
    while (XPending (native->display) > 0)
    {
        XEvent event;
        XNextEvent (native->display, &event);

        // The request to close is the only message that the window has asked for.
        if (event.type == ClientMessage)
            native->wasClosed = true;
    }
}

bool NativeWindow::wasClosed() const
{
    return native->wasClosed;
}

Picture NativeWindow::takePicture() const
{
    const auto [width, height] = native->size;
    auto* const image = XGetImage (native->display, native->window, 0, 0, width, height, AllPlanes, ZPixmap);

    if (image == nullptr)
        throw Failure ("the editor is not wholly on the screen");

    const bool hasFullColour = image->depth >= 24 && image->blue_mask == 0xff;
    Picture picture { native->size, {} };

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back (static_cast<std::uint32_t> (XGetPixel (image, x, y)));

    XDestroyImage (image);

    if (! hasFullColour)
        throw Failure ("a picture needs a screen with 24-bit colour");

    return picture;
}
} // namespace tvl::host
