#include "win/WindowTable.h"

#include <algorithm>
#include <cstdint>

namespace {

struct Table {
    std::map<HWND, NativeWindow> windows;
    std::vector<HWND> topLevel;
    std::uintptr_t next = 0x1000;
    HWND focus = nullptr;
    std::deque<MSG> posted;
    std::map<std::wstring, WNDCLASSW> classes;
    WindowTable::CreateHook createHook = nullptr;
};

Table& table()
{
    static Table t;
    return t;
}

} // namespace

NativeWindow* WindowTable::Find(HWND window)
{
    auto& windows = table().windows;
    const auto it = windows.find(window);
    return it == windows.end() ? nullptr : &it->second;
}

HWND WindowTable::Add(NativeWindow record)
{
    Table& t = table();
    t.next += 4;
    record.handle = reinterpret_cast<HWND>(t.next);
    const HWND handle = record.handle;
    const HWND parent = record.parent;
    t.windows.emplace(handle, std::move(record));
    if (NativeWindow* p = Find(parent))
        p->children.push_back(handle);
    else
        t.topLevel.push_back(handle);
    return handle;
}

void WindowTable::Remove(HWND window)
{
    Table& t = table();
    NativeWindow* w = Find(window);
    if (w == nullptr)
        return;
    if (NativeWindow* p = Find(w->parent))
        std::erase(p->children, window);
    std::erase(t.topLevel, window);
    if (t.focus == window)
        t.focus = nullptr;
    t.windows.erase(window);
}

std::vector<HWND> WindowTable::TopLevelWindows() { return table().topLevel; }
HWND& WindowTable::Focus() { return table().focus; }
std::deque<MSG>& WindowTable::Posted() { return table().posted; }
std::map<std::wstring, WNDCLASSW>& WindowTable::Classes() { return table().classes; }
void WindowTable::SetCreateHook(CreateHook hook) { table().createHook = hook; }

WindowTable::CreateHook WindowTable::TakeCreateHook()
{
    const CreateHook hook = table().createHook;
    table().createHook = nullptr;
    return hook;
}

void NotifyParent(HWND control, UINT code)
{
    const NativeWindow* w = WindowTable::Find(control);
    if (w == nullptr || w->parent == nullptr)
        return;
    SendMessageW(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(w->id), code), reinterpret_cast<LPARAM>(control));
}
