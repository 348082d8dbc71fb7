// The dialog manager: the dialog class's own procedure and the keyboard
// navigation of IsDialogMessageW (Tab through the tab stops in template
// order, Enter to the focused push button or IDOK, Escape to IDCANCEL).

#include "win/WindowTable.h"

#include <algorithm>

namespace {

bool isDialog(const NativeWindow& w) { return w.className == L"#32770"; }

bool isUsable(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }

// Tab stops under a dialog, in template order, descending into child
// dialogs that are control parents or children of a control parent.
void collectTabStops(HWND window, std::vector<HWND>& stops)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return;
    for (HWND child : w->children) {
        const NativeWindow* c = WindowTable::Find(child);
        if (c == nullptr || !isUsable(child))
            continue;
        if (isDialog(*c)) {
            if ((c->style & WS_CHILD) != 0)
                collectTabStops(child, stops);
        } else if ((c->style & WS_TABSTOP) != 0)
            stops.push_back(child);
    }
}

HWND navigationRoot(HWND dialog)
{
    HWND root = dialog;
    for (HWND h = dialog; h != nullptr; h = GetParent(h)) {
        const NativeWindow* w = WindowTable::Find(h);
        if (w == nullptr || !isDialog(*w))
            break;
        root = h;
        if ((w->style & WS_CHILD) == 0)
            break;
    }
    return root;
}

void moveFocus(HWND dialog, int step)
{
    std::vector<HWND> stops;
    collectTabStops(navigationRoot(dialog), stops);
    if (stops.empty())
        return;
    const auto at = std::find(stops.begin(), stops.end(), GetFocus());
    const int n = static_cast<int>(stops.size());
    const int index =
        at == stops.end() ? (step > 0 ? 0 : n - 1) : ((static_cast<int>(at - stops.begin()) + step) % n + n) % n;
    const HWND next = stops[static_cast<std::size_t>(index)];
    SetFocus(next);
    wchar_t className[16] = {};
    GetClassNameW(next, className, 16);
    if (std::wstring(className) == L"Edit")
        SendMessageW(next, EM_SETSEL, 0, -1);
}

bool isPushButton(HWND window)
{
    const NativeWindow* w = WindowTable::Find(window);
    return w != nullptr && w->className == L"Button" &&
           ((w->style & BS_TYPEMASK) == BS_PUSHBUTTON || (w->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

} // namespace

LRESULT DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

BOOL IsDialogMessageW(HWND dialog, LPMSG msg)
{
    if (msg == nullptr || !IsWindow(dialog) || (msg->hwnd != dialog && !IsWindow(msg->hwnd)))
        return FALSE;
    bool inside = false;
    for (HWND h = msg->hwnd; h != nullptr; h = GetParent(h))
        inside = inside || h == dialog;
    if (!inside)
        return FALSE;
    if (msg->message == WM_KEYDOWN) {
        switch (msg->wParam) {
        case VK_TAB:
            moveFocus(dialog, 1);
            return TRUE;
        case VK_RETURN:
            if (isPushButton(GetFocus()))
                SendMessageW(GetFocus(), BM_CLICK, 0, 0);
            else
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return TRUE;
        case VK_ESCAPE:
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return TRUE;
        default:
            break;
        }
    }
    TranslateMessage(msg);
    DispatchMessageW(msg);
    return TRUE;
}
