#include "win/WinUser.h"

namespace {

HWND g_foreground = nullptr;

} // namespace

HWND GetForegroundWindow() { return IsWindow(g_foreground) ? g_foreground : nullptr; }

BOOL SetForegroundWindow(HWND window)
{
    if (!IsWindow(window))
        return FALSE;
    g_foreground = window;
    return TRUE;
}
