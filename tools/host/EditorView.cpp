/*
 * Ties a plug-in's editor to a native window: construction asks for its size, shows the window and
 * opens the editor in it, and destruction closes it.
 */
#include "EditorView.h"

#include "Failure.h"

#include <thread>

namespace tvl::host
{
EditorView::EditorView (HostedPlugin& pluginToShow, NativeWindow& parent) : plugin (pluginToShow), window (parent)
{
    const ERect* bounds = nullptr;

    if (plugin.hasEditor())
        plugin.dispatch (effEditGetRect, 0, 0, &bounds);

    if (bounds == nullptr)
        throw Failure ("the plug-in has no editor");

    // The window comes first, because the editor needs its handle as a parent.
    window.show (plugin.text (effGetEffectName), { bounds->right - bounds->left, bounds->bottom - bounds->top });
    plugin.dispatch (effEditOpen, 0, 0, window.handle());
}

EditorView::~EditorView()
{
    plugin.dispatch (effEditClose);
}

void EditorView::idle()
{
    window.dispatchEvents();
    plugin.dispatch (effEditIdle);
}

void EditorView::idleUntil (Clock::time_point end)
{
    // The first idle runs before any check, so even a time already past gets one.
    for (idle(); Clock::now() < end && ! window.wasClosed(); idle())
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
}
} // namespace tvl::host
