#pragma once
// The design dialogs' keys: Enter moves the focus as Tab does, and Escape
// never closes a dialog.

#include "win/WinUser.h"

// Turns an Enter key-down into Tab; true for an Escape key-down, which the
// caller swallows.
inline bool TranslateAxisDialogKey(MSG* msg)
{
    if (msg->message != WM_KEYDOWN)
        return false;
    if (msg->wParam == VK_RETURN)
        msg->wParam = VK_TAB;
    return msg->wParam == VK_ESCAPE;
}
