#pragma once

#include "Picture.h"

#include <memory>
#include <string>

namespace tvl::host
{
/** A window for an editor to live in, on X11 or Win32. Use it on one thread.
    Make it before loading the plug-in: on a bare X server it also prepares what JUCE expects of a window manager. */
class NativeWindow
{
public:
    /** The window starts hidden. Throws a Failure if there is no display. */
    NativeWindow();
    ~NativeWindow();

    NativeWindow (const NativeWindow&) = delete;
    NativeWindow& operator= (const NativeWindow&) = delete;

    /** What effEditOpen takes. */
    void* handle() const;

    void show (const std::string& title, Size);

    /** Handles all waiting events. On Windows that includes the plug-in's timers and messages. */
    void dispatchEvents();
    bool wasClosed() const;

    /** Throws a Failure if the screen does not show the whole window. */
    Picture takePicture() const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};
} // namespace tvl::host
