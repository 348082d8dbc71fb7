#pragma once
// The common file dialog's flags and record.

#include "win/WinUser.h"

constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;

struct OPENFILENAMEW {
    HWND hwndOwner = nullptr;
    LPCWSTR lpstrFilter = nullptr;
    LPCWSTR lpstrTitle = nullptr;
    LPCWSTR lpstrInitialDir = nullptr;
    LPCWSTR lpstrDefExt = nullptr;
    DWORD Flags = 0;
};
