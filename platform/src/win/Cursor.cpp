// The cursor: a position the driver sets, a shape and a show count.

#include "win/WinUser.h"

namespace {

struct CursorState {
    POINT position;
    HCURSOR shape = nullptr;
    int shown = 0;
};

CursorState& cursor()
{
    static CursorState state;
    return state;
}

} // namespace

BOOL GetCursorPos(LPPOINT point)
{
    if (point == nullptr)
        return FALSE;
    *point = cursor().position;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    cursor().position = POINT{x, y};
    return TRUE;
}

HCURSOR LoadCursorW(HINSTANCE, LPCWSTR name) { return reinterpret_cast<HCURSOR>(const_cast<wchar_t*>(name)); }

HCURSOR SetCursor(HCURSOR shape)
{
    const HCURSOR old = cursor().shape;
    cursor().shape = shape;
    return old;
}

int ShowCursor(BOOL show) { return show ? ++cursor().shown : --cursor().shown; }
