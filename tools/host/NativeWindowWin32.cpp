/*
 * Gives the editor a Win32 parent window and reads its pixels back. The constructor makes the
 * window hidden, show() sizes and reveals it, and dispatchEvents() has to be called again and
 * again for it to respond. The size that show() stores is what takePicture() copies, so show()
 * comes first.
 */
#include "NativeWindow.h"

#include "Failure.h"

#include <windows.h>

namespace tvl::host
{
namespace
{
constexpr const char* className = "TvlHostWindow";
// Without WS_THICKFRAME the user cannot drag the window to another size, so the contents keep the
// size given to show().
constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// Closing only hides the window: the editor inside must be closed before its parent goes.
LRESULT CALLBACK handleMessage (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // DefWindowProcA() would answer WM_CLOSE by destroying the window.
    if (message != WM_CLOSE)
        return DefWindowProcA (window, message, wParam, lParam);

    ShowWindow (window, SW_HIDE);
    return 0;
}

BITMAPINFO describePixels (Size size)
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = -size.height; // Rows from the top.
    info.bmiHeader.biPlanes = 1;
    // Pixels of 32 bits match the 0xRRGGBB values of a Picture and need no padding between rows.
    info.bmiHeader.biBitCount = 32;
    return info;
}
} // namespace

struct NativeWindow::Native
{
    HWND window = nullptr;
    Size size {};
};

NativeWindow::NativeWindow() : native (std::make_unique<Native>())
{
    WNDCLASSA windowClass {};
    windowClass.lpfnWndProc = handleMessage;
    windowClass.hInstance = GetModuleHandleA (nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA (&windowClass);

    native->window = CreateWindowA (className, "", style, 0, 0, 1, 1, nullptr, nullptr, windowClass.hInstance, nullptr);

    if (native->window == nullptr)
        throw Failure ("there is no display for the editor");
}

NativeWindow::~NativeWindow()
{
    DestroyWindow (native->window);
}

void* NativeWindow::handle() const
{
    return native->window;
}

void NativeWindow::show (const std::string& title, Size size)
{
    RECT frame { 0, 0, size.width, size.height };
    // The size is that of the contents, so the frame goes around it. With borders of 3 pixels, a
    // width of 400 becomes -3 to 403, hence the subtraction below.
    AdjustWindowRect (&frame, style, FALSE);

    native->size = size;
    SetWindowTextA (native->window, title.c_str());
    SetWindowPos (native->window, HWND_TOP, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_SHOWWINDOW);
}

void NativeWindow::dispatchEvents()
{
    // A null window takes the messages of every window on this thread, including the children
    // inside this one.
    for (MSG message; PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE);)
    {
        TranslateMessage (&message);
        DispatchMessageW (&message);
    }
}

bool NativeWindow::wasClosed() const
{
    // A minimised window still counts as visible. One that was not yet shown reads as closed.
    return ! IsWindowVisible (native->window);
}

Picture NativeWindow::takePicture() const
{
    // JUCE repaints on the screen's vertical blank, which Wine never signals.
    RedrawWindow (native->window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    const auto [width, height] = native->size;
    Picture picture { native->size, std::vector<std::uint32_t> (static_cast<std::size_t> (width) * height) };
    auto info = describePixels (native->size);

    // Unlike GetDC(), this does not clip the editor's window out.
    const auto source = GetDCEx (native->window, nullptr, DCX_CACHE);
    const auto copy = CreateCompatibleDC (source);
    const auto bitmap = CreateCompatibleBitmap (source, width, height);

    SelectObject (copy, bitmap);
    const bool wasCopied = BitBlt (copy, 0, 0, width, height, source, 0, 0, SRCCOPY);
    // GetDIBits() needs a bitmap that is selected into no device context, so the copy's context
    // goes first.
    DeleteDC (copy);

    const auto numRows = GetDIBits (source, bitmap, 0, height, picture.pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject (bitmap);
    ReleaseDC (native->window, source);

    // Checked only after everything is released, as throwing earlier would leak the handles.
    if (! wasCopied || numRows != height)
        throw Failure ("the editor's window cannot be read");

    return picture;
}
} // namespace tvl::host
