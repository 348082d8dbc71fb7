#include "win/WindowTable.h"

#include "hooks/WindowClasses.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace {

std::wstring lower(std::wstring text)
{
    for (auto& ch : text)
        ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    return text;
}

WNDPROC builtinProc(const std::wstring& className)
{
    const std::wstring name = lower(className);
    if (name == L"button")
        return ButtonProc;
    if (name == L"edit")
        return EditProc;
    if (name == L"static")
        return StaticProc;
    if (name == L"listbox")
        return ListBoxProc;
    if (name == L"systabcontrol32")
        return TabControlProc;
    if (name == L"#32770")
        return DialogProc;
    return nullptr;
}

WNDPROC classProc(const std::wstring& className)
{
    if (const WNDPROC proc = builtinProc(className))
        return proc;
    auto& classes = WindowTable::Classes();
    const auto it = classes.find(lower(className));
    return it == classes.end() ? nullptr : it->second.lpfnWndProc;
}

int copyText(const std::wstring& text, LPWSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    const int n = std::min(static_cast<int>(text.size()), size - 1);
    std::wmemcpy(buffer, text.data(), static_cast<std::size_t>(n));
    buffer[n] = L'\0';
    return n;
}

void destroyTree(HWND window)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr || w->destroying)
        return;
    w->destroying = true;
    SendMessageW(window, WM_DESTROY, 0, 0);
    if ((w = WindowTable::Find(window)) == nullptr)
        return;
    const std::vector<HWND> children = w->children;
    for (HWND child : children)
        destroyTree(child);
    SendMessageW(window, WM_NCDESTROY, 0, 0);
    WindowTable::Remove(window);
}

bool isDescendant(HWND window, HWND ancestor)
{
    for (HWND h = window; h != nullptr; h = GetParent(h)) {
        if (h == ancestor)
            return true;
    }
    return false;
}

} // namespace

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU idOrMenu, HINSTANCE, void*)
{
    if (className == nullptr)
        return nullptr;
    const WNDPROC proc = classProc(className);
    if (proc == nullptr)
        return nullptr;
    if (parent != nullptr && !IsWindow(parent))
        return nullptr;
    NativeWindow record;
    record.className = className;
    record.text = text != nullptr ? text : L"";
    record.style = style;
    record.exStyle = exStyle;
    record.parent = parent;
    record.id = (style & WS_CHILD) != 0 ? static_cast<int>(reinterpret_cast<std::intptr_t>(idOrMenu)) : 0;
    record.rect = RECT{x, y, x + width, y + height};
    record.proc = proc;
    record.classProc = proc;
    const HWND window = WindowTable::Add(std::move(record));
    if (const WindowTable::CreateHook hook = WindowTable::TakeCreateHook())
        hook(window);
    if (SendMessageW(window, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    return IsWindow(window) ? window : nullptr;
}

BOOL DestroyWindow(HWND window)
{
    if (!IsWindow(window))
        return FALSE;
    destroyTree(window);
    return TRUE;
}

BOOL IsWindow(HWND window) { return window != nullptr && WindowTable::Find(window) != nullptr ? TRUE : FALSE; }

ATOM RegisterClassW(const WNDCLASSW* wndClass)
{
    if (wndClass == nullptr || wndClass->lpszClassName == nullptr || wndClass->lpfnWndProc == nullptr)
        return 0;
    const std::wstring name = lower(wndClass->lpszClassName);
    if (WindowClasses::TakeFailure(wndClass->lpszClassName))
        return 0;
    auto& classes = WindowTable::Classes();
    if (classes.count(name) != 0 || builtinProc(name) != nullptr)
        return 0;
    classes[name] = *wndClass;
    return static_cast<ATOM>(0xC000 + classes.size());
}

BOOL GetClassInfoW(HINSTANCE, LPCWSTR className, WNDCLASSW* wndClass)
{
    if (className == nullptr)
        return FALSE;
    auto& classes = WindowTable::Classes();
    const auto it = classes.find(lower(className));
    if (it == classes.end())
        return FALSE;
    if (wndClass != nullptr)
        *wndClass = it->second;
    return TRUE;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE)
{
    return className != nullptr && WindowTable::Classes().erase(lower(className)) != 0 ? TRUE : FALSE;
}

int GetClassNameW(HWND window, LPWSTR buffer, int size)
{
    const NativeWindow* w = WindowTable::Find(window);
    return w == nullptr ? 0 : copyText(w->className, buffer, size);
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return 0;
    switch (message) {
    case WM_SETTEXT:
        w->text = lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        return TRUE;
    case WM_GETTEXT:
        return copyText(w->text, reinterpret_cast<LPWSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    default:
        return 0;
    }
}

WNDPROC GetWindowProc(HWND window)
{
    const NativeWindow* w = WindowTable::Find(window);
    return w == nullptr ? nullptr : w->proc;
}

WNDPROC SetWindowProc(HWND window, WNDPROC proc)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr || proc == nullptr)
        return nullptr;
    const WNDPROC old = w->proc;
    w->proc = proc;
    return old;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr || w->proc == nullptr)
        return 0;
    return w->proc(window, message, wParam, lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(window))
        return FALSE;
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    WindowTable::Posted().push_back(msg);
    return TRUE;
}

BOOL PeekMessageW(LPMSG msg, HWND, UINT, UINT, UINT remove)
{
    auto& posted = WindowTable::Posted();
    if (posted.empty() || msg == nullptr)
        return FALSE;
    *msg = posted.front();
    if ((remove & PM_REMOVE) != 0)
        posted.pop_front();
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg)
{
    if (msg == nullptr || msg->message != WM_KEYDOWN)
        return FALSE;
    wchar_t ch = 0;
    switch (msg->wParam) {
    case VK_RETURN:
        ch = L'\r';
        break;
    case VK_TAB:
        ch = L'\t';
        break;
    case VK_BACK:
        ch = L'\b';
        break;
    case VK_ESCAPE:
        ch = 0x1b;
        break;
    default:
        return FALSE;
    }
    MSG translated = *msg;
    translated.message = WM_CHAR;
    translated.wParam = ch;
    WindowTable::Posted().push_front(translated);
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg)
{
    return msg == nullptr ? 0 : SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

HWND GetParent(HWND window)
{
    const NativeWindow* w = WindowTable::Find(window);
    return w == nullptr ? nullptr : w->parent;
}

HWND SetParent(HWND window, HWND parent)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr || (parent != nullptr && !IsWindow(parent)) || isDescendant(parent, window))
        return nullptr;
    const HWND old = w->parent;
    if (NativeWindow* p = WindowTable::Find(old))
        std::erase(p->children, window);
    w->parent = parent;
    if (NativeWindow* p = WindowTable::Find(parent))
        p->children.push_back(window);
    return old;
}

HWND GetWindow(HWND window, UINT relation)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return nullptr;
    if (relation == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front();
    if (relation == GW_HWNDNEXT) {
        const NativeWindow* p = WindowTable::Find(w->parent);
        if (p == nullptr)
            return nullptr;
        const auto it = std::find(p->children.begin(), p->children.end(), window);
        return it == p->children.end() || it + 1 == p->children.end() ? nullptr : *(it + 1);
    }
    return nullptr;
}

HWND GetDlgItem(HWND dialog, int id)
{
    const NativeWindow* w = WindowTable::Find(dialog);
    if (w == nullptr)
        return nullptr;
    for (HWND child : w->children) {
        const NativeWindow* c = WindowTable::Find(child);
        if (c != nullptr && c->id == id)
            return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND window)
{
    const NativeWindow* w = WindowTable::Find(window);
    return w == nullptr ? 0 : w->id;
}

BOOL SetWindowTextW(HWND window, LPCWSTR text)
{
    return static_cast<BOOL>(
        SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : L"")));
}

int GetWindowTextW(HWND window, LPWSTR buffer, int size)
{
    return static_cast<int>(
        SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND window) { return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)); }

LONG_PTR GetWindowLongPtrW(HWND window, int index)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return 0;
    return index == GWL_STYLE     ? static_cast<LONG_PTR>(w->style)
           : index == GWL_EXSTYLE ? static_cast<LONG_PTR>(w->exStyle)
                                  : 0;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return 0;
    DWORD* field = index == GWL_STYLE ? &w->style : index == GWL_EXSTYLE ? &w->exStyle : nullptr;
    if (field == nullptr)
        return 0;
    const LONG_PTR old = static_cast<LONG_PTR>(*field);
    *field = static_cast<DWORD>(value);
    return old;
}

BOOL ShowWindow(HWND window, int command)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return FALSE;
    const BOOL wasVisible = (w->style & WS_VISIBLE) != 0 ? TRUE : FALSE;
    const bool show = command != SW_HIDE;
    if (show == (wasVisible != FALSE))
        return wasVisible;
    if (show)
        w->style |= WS_VISIBLE;
    else
        w->style &= ~WS_VISIBLE;
    SendMessageW(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!show && isDescendant(WindowTable::Focus(), window))
        WindowTable::Focus() = nullptr;
    return wasVisible;
}

BOOL IsWindowVisible(HWND window)
{
    for (HWND h = window; h != nullptr; h = GetParent(h)) {
        const NativeWindow* w = WindowTable::Find(h);
        if (w == nullptr || (w->style & WS_VISIBLE) == 0)
            return FALSE;
    }
    return window != nullptr ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return FALSE;
    const BOOL wasDisabled = (w->style & WS_DISABLED) != 0 ? TRUE : FALSE;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window)
{
    const NativeWindow* w = WindowTable::Find(window);
    return w != nullptr && (w->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

HWND SetFocus(HWND window)
{
    const HWND old = WindowTable::Focus();
    if (window != nullptr && !IsWindow(window))
        return nullptr;
    if (old == window)
        return old;
    WindowTable::Focus() = window;
    if (old != nullptr)
        SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (window != nullptr && WindowTable::Focus() == window)
        SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() { return WindowTable::Focus(); }

BOOL GetWindowRect(HWND window, LPRECT rect)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr || rect == nullptr)
        return FALSE;
    RECT r = w->rect;
    for (const NativeWindow* p = WindowTable::Find(w->parent); p != nullptr; p = WindowTable::Find(p->parent)) {
        r.left += p->rect.left;
        r.right += p->rect.left;
        r.top += p->rect.top;
        r.bottom += p->rect.top;
    }
    *rect = r;
    return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr || rect == nullptr)
        return FALSE;
    *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return FALSE;
    w->rect = RECT{x, y, x + width, y + height};
    SendMessageW(window, WM_SIZE, 0, MAKELPARAM(width, height));
    return TRUE;
}

BOOL InvalidateRect(HWND window, const RECT*, BOOL)
{
    NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return FALSE;
    ++w->invalidations;
    return TRUE;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    const HWND button = GetDlgItem(dialog, id);
    if (button == nullptr)
        return FALSE;
    SendMessageW(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return static_cast<UINT>(SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}
