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

namespace {

// Sets one field of the context, answering its former value (0 for no context).
template <class T>
T exchange(HDC dc, T DeviceContext::*field, T value)
{
    DeviceContext* c = find(dc);
    if (c == nullptr)
        return T();
    const T old = c->*field;
    c->*field = value;
    return old;
}

template <class T>
T read(HDC dc, T DeviceContext::*field)
{
    const DeviceContext* c = find(dc);
    return c == nullptr ? T() : c->*field;
}

} // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) { return exchange(dc, &DeviceContext::text, color); }
COLORREF GetTextColor(HDC dc) { return read(dc, &DeviceContext::text); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return exchange(dc, &DeviceContext::background, color); }
COLORREF GetBkColor(HDC dc) { return read(dc, &DeviceContext::background); }
int SetBkMode(HDC dc, int mode) { return exchange(dc, &DeviceContext::mode, mode); }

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
