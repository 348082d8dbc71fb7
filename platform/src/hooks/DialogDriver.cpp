#include "hooks/DialogDriver.h"

#include "mfc/Wnd.h"
#include "win/WinGdi.h"
#include "win/WindowTable.h"

#include <deque>

namespace {

struct Queues {
    std::deque<std::function<void(HWND)>> modal;
    std::deque<UINT> menus;
    std::deque<std::pair<int, CString>> files;
    std::vector<std::vector<CString>> tracked;
};

Queues& queues()
{
    static Queues q;
    return q;
}

bool isDialog(HWND window)
{
    const NativeWindow* w = WindowTable::Find(window);
    return w != nullptr && w->className == L"#32770";
}

void collect(HWND window, int depth, std::vector<DialogDriver::Control>& out)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return;
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        const NativeWindow* c = WindowTable::Find(child);
        if (c == nullptr)
            continue;
        DialogDriver::Control control;
        control.window = child;
        control.id = c->id;
        control.className = CString(c->className);
        control.text = DialogDriver::GetText(child);
        control.check = c->className == L"Button" ? DialogDriver::GetCheck(child) : 0;
        control.visible = IsWindowVisible(child) != FALSE;
        control.enabled = IsWindowEnabled(child) != FALSE;
        control.focused = GetFocus() == child;
        control.depth = depth;
        control.invalidations = c->invalidations;
        out.push_back(control);
        collect(child, depth + 1, out);
    }
}

HWND findControl(HWND window, int id, bool visibleOnly)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return nullptr;
    for (HWND child : w->children) {
        const NativeWindow* c = WindowTable::Find(child);
        if (c != nullptr && c->id == id && (!visibleOnly || IsWindowVisible(child)))
            return child;
    }
    for (HWND child : w->children) {
        if (isDialog(child)) {
            if (const HWND found = findControl(child, id, visibleOnly))
                return found;
        }
    }
    return nullptr;
}

void postToFocus(UINT message, WPARAM wParam)
{
    const HWND focus = GetFocus();
    if (focus != nullptr)
        PostMessageW(focus, message, wParam, 0);
    AfxPumpMessages();
}

void postMouse(HWND window, UINT down, UINT up, int x, int y)
{
    if (!IsWindow(window))
        return;
    PostMessageW(window, down, 0, MAKELPARAM(x, y));
    PostMessageW(window, up, 0, MAKELPARAM(x, y));
    AfxPumpMessages();
}

// The text colour the parent gives a static control, as painting would ask.
CString staticColour(HWND window)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr || w->className != L"Static" || w->parent == nullptr)
        return CString();
    const HDC dc = GetDC(window);
    SendMessageW(w->parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window));
    const COLORREF colour = GetTextColor(dc);
    CDC::DeleteTempMap(dc);
    ReleaseDC(window, dc);
    if (colour == 0)
        return CString();
    CString text;
    text.Format(L" colour=%06X", colour);
    return text;
}

// "A | [B] | C": the captions of a tab control, the selected one in brackets.
CString tabCaptions(const NativeWindow& tabs)
{
    CString out;
    for (std::size_t i = 0; i < tabs.items.size(); ++i) {
        if (i > 0)
            out += L" | ";
        const bool selected = static_cast<int>(i) == tabs.curSel;
        out += (selected ? L"[" : L"") + CString(tabs.items[i]) + (selected ? L"]" : L"");
    }
    return out;
}

} // namespace

std::vector<HWND> DialogDriver::Dialogs()
{
    std::vector<HWND> dialogs;
    for (HWND window : WindowTable::TopLevelWindows()) {
        if (isDialog(window) && IsWindowVisible(window))
            dialogs.push_back(window);
    }
    // Owned dialogs are children of their owner's record here: look one level down.
    for (HWND top : WindowTable::TopLevelWindows()) {
        const NativeWindow* w = WindowTable::Find(top);
        if (w == nullptr || isDialog(top))
            continue;
        for (HWND child : w->children) {
            if (isDialog(child) && IsWindowVisible(child) && (GetWindowLongPtrW(child, GWL_STYLE) & WS_CHILD) == 0)
                dialogs.push_back(child);
        }
    }
    return dialogs;
}

HWND DialogDriver::ActiveDialog()
{
    const std::vector<HWND> dialogs = Dialogs();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        // A modal dialog owned by another dialog is the active one.
        for (HWND child : WindowTable::Find(*it)->children) {
            if (isDialog(child) && IsWindowVisible(child) && (GetWindowLongPtrW(child, GWL_STYLE) & WS_CHILD) == 0)
                return child;
        }
    }
    return dialogs.empty() ? nullptr : dialogs.back();
}

HWND DialogDriver::FindControl(HWND dialog, int id)
{
    if (const HWND visible = findControl(dialog, id, true))
        return visible;
    return findControl(dialog, id, false);
}

std::vector<DialogDriver::Control> DialogDriver::List(HWND dialog)
{
    std::vector<Control> controls;
    collect(dialog, 1, controls);
    return controls;
}

CString DialogDriver::Describe(HWND dialog, bool withHidden)
{
    CString out;
    out.Format(L"dialog \"%s\"\n", GetText(dialog).GetString());
    int hiddenDepth = 0; // inside a hidden window at that depth, else 0
    for (const Control& c : List(dialog)) {
        if (hiddenDepth > 0 && c.depth > hiddenDepth)
            continue;
        hiddenDepth = !withHidden && !c.visible ? c.depth : 0;
        if (hiddenDepth > 0)
            continue;
        CString line;
        line.Format(L"%s%d %s \"%s\"", CString(L' ', 2 * c.depth).GetString(), c.id, c.className.GetString(),
                    c.text.GetString());
        if (c.check != 0)
            line += L" [checked]";
        if (!c.visible)
            line += L" [hidden]";
        if (!c.enabled)
            line += L" [disabled]";
        if (c.focused)
            line += L" [focus]";
        line += staticColour(c.window);
        out += line + L"\n";
    }
    return out;
}

CString DialogDriver::GetText(HWND window)
{
    if (const NativeWindow* w = WindowTable::Find(window); w != nullptr && w->className == L"SysTabControl32")
        return tabCaptions(*w);
    const int length = GetWindowTextLengthW(window);
    std::wstring buffer(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const int n = GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
    buffer.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return CString(buffer);
}

int DialogDriver::GetCheck(HWND window) { return static_cast<int>(SendMessageW(window, BM_GETCHECK, 0, 0)); }

void DialogDriver::Focus(HWND window)
{
    if (IsWindow(window))
        SetFocus(window);
    AfxPumpMessages();
}

void DialogDriver::Type(HWND window, const CString& text)
{
    if (!IsWindow(window))
        return;
    SetFocus(window);
    const NativeWindow* w = WindowTable::Find(window);
    if (w != nullptr && w->className == L"Edit")
        SendMessageW(window, EM_SETSEL, 0, -1);
    for (int i = 0; i < text.GetLength(); ++i) {
        if (GetFocus() == nullptr)
            break;
        PostMessageW(GetFocus(), WM_CHAR, text.GetAt(i), 0);
        AfxPumpMessages();
    }
}

void DialogDriver::PressKey(UINT virtualKey) { postToFocus(WM_KEYDOWN, virtualKey); }

void DialogDriver::Click(HWND window)
{
    const NativeWindow* w = WindowTable::Find(window);
    if (w == nullptr)
        return;
    const RECT rect = w->rect;
    ClickAt(window, (rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2);
}

void DialogDriver::ClickAt(HWND window, int x, int y) { postMouse(window, WM_LBUTTONDOWN, WM_LBUTTONUP, x, y); }
void DialogDriver::RightClickAt(HWND window, int x, int y) { postMouse(window, WM_RBUTTONDOWN, WM_RBUTTONUP, x, y); }
void DialogDriver::ChooseItem(HWND listBox, int index) { ClickAt(listBox, 2, index * 16 + 8); }
void DialogDriver::ChooseTab(HWND tabControl, int index) { ClickAt(tabControl, index * 60 + 30, 8); }
int DialogDriver::Pump() { return AfxPumpMessages(); }

void DialogDriver::QueueModal(std::function<void(HWND)> script) { queues().modal.push_back(std::move(script)); }
void DialogDriver::QueueMenuChoice(UINT id) { queues().menus.push_back(id); }
void DialogDriver::QueueFileName(const CString& path) { queues().files.emplace_back(1, path); }
void DialogDriver::QueueFileCancel() { queues().files.emplace_back(0, CString()); }
void DialogDriver::SetCursorPos(int x, int y) { ::SetCursorPos(x, y); }
const std::vector<std::vector<CString>>& DialogDriver::TrackedMenus() { return queues().tracked; }

void DialogDriver::Reset()
{
    for (HWND window : WindowTable::TopLevelWindows())
        DestroyWindow(window);
    WindowTable::Posted().clear();
    queues() = Queues();
}

bool DialogDriver::TakeModalScript(std::function<void(HWND)>& script)
{
    if (queues().modal.empty())
        return false;
    script = std::move(queues().modal.front());
    queues().modal.pop_front();
    return true;
}

UINT DialogDriver::TakeMenuChoice(const std::vector<CString>& items)
{
    queues().tracked.push_back(items);
    if (queues().menus.empty())
        return 0;
    const UINT choice = queues().menus.front();
    queues().menus.pop_front();
    return choice;
}

int DialogDriver::TakeFileName(CString& path)
{
    if (queues().files.empty())
        return 0;
    const auto [ok, queued] = queues().files.front();
    queues().files.pop_front();
    path = queued;
    return ok;
}
