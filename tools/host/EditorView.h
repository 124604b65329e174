#pragma once

#include "HostedPlugin.h"
#include "NativeWindow.h"

#include <chrono>

namespace tvl::host
{
/** Keeps a plug-in's editor open in a window for as long as it lives. Use it on the thread that loaded the plug-in. */
class EditorView
{
public:
    using Clock = std::chrono::steady_clock;

    /** Throws a Failure if the plug-in has no editor. */
    EditorView (HostedPlugin&, NativeWindow&);
    ~EditorView();

    EditorView (const EditorView&) = delete;
    EditorView& operator= (const EditorView&) = delete;

    /** Lets the editor handle its events and timers once. */
    void idle();

    /** Idles at least once, and goes on until that time or until the user closes the window. */
    void idleUntil (Clock::time_point);

private:
    HostedPlugin& plugin;
    NativeWindow& window;
};
} // namespace tvl::host
