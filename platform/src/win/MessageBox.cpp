#include "win/WinUser.h"

#include "arx/AcUt.h"

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type)
{
    acutPrintf(L"\n[%s] %s", caption != nullptr ? caption : L"", text != nullptr ? text : L"");
    const UINT buttons = type & 0xF;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}
