#pragma once
// Device contexts of the headless window manager: text and background
// colours and fixed text metrics (every character a cell of 8 x 16 pixels).

#include "win/WinUser.h"

constexpr int kTextCellWidth = 8;
constexpr int kTextCellHeight = 16;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size);
HBRUSH GetSysColorBrush(int index);
