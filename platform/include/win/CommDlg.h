#pragma once
// The common file dialog's flags and record.

#include "win/WinUser.h"

constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_EXPLORER = 0x80000;

struct OPENFILENAMEW {
    HWND hwndOwner = nullptr;
    LPCWSTR lpstrFilter = nullptr;
    LPCWSTR lpstrTitle = nullptr;
    LPCWSTR lpstrDefExt = nullptr;
    LPCWSTR lpstrInitialDir = nullptr;
    DWORD Flags = 0;
};
