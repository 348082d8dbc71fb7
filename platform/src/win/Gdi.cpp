#include "win/WinGdi.h"

#include <cstdint>
#include <cwchar>
#include <map>

namespace {

struct DeviceContext {
    COLORREF text = 0;
    COLORREF background = RGB(255, 255, 255);
    int mode = OPAQUE;
};

struct Contexts {
    std::map<HDC, DeviceContext> table;
    std::uintptr_t next = 0x10;
};

Contexts& contexts()
{
    static Contexts c;
    return c;
}

DeviceContext* find(HDC dc)
{
    const auto it = contexts().table.find(dc);
    return it == contexts().table.end() ? nullptr : &it->second;
}

} // namespace

HDC GetDC(HWND window)
{
    if (window != nullptr && !IsWindow(window))
        return nullptr;
    contexts().next += 4;
    const HDC dc = reinterpret_cast<HDC>(contexts().next);
    contexts().table[dc] = DeviceContext();
    return dc;
}

int ReleaseDC(HWND, HDC dc) { return contexts().table.erase(dc) != 0 ? 1 : 0; }

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    DeviceContext* c = find(dc);
    if (c == nullptr)
        return 0;
    const COLORREF old = c->text;
    c->text = color;
    return old;
}

COLORREF GetTextColor(HDC dc)
{
    const DeviceContext* c = find(dc);
    return c == nullptr ? 0 : c->text;
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    DeviceContext* c = find(dc);
    if (c == nullptr)
        return 0;
    const COLORREF old = c->background;
    c->background = color;
    return old;
}

COLORREF GetBkColor(HDC dc)
{
    const DeviceContext* c = find(dc);
    return c == nullptr ? 0 : c->background;
}

int SetBkMode(HDC dc, int mode)
{
    DeviceContext* c = find(dc);
    if (c == nullptr)
        return 0;
    const int old = c->mode;
    c->mode = mode;
    return old;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size)
{
    if (find(dc) == nullptr || size == nullptr || length < 0)
        return FALSE;
    (void)text;
    size->cx = length * kTextCellWidth;
    size->cy = kTextCellHeight;
    return TRUE;
}

HBRUSH GetSysColorBrush(int index) { return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(0x9000 + index)); }
