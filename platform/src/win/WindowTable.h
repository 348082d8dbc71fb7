#pragma once
// The records of the headless window manager: one per live window, found by
// handle; the focus, the posted-message queue and the registered classes.

#include "win/WinUser.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

struct NativeWindow {
    HWND handle = nullptr;
    std::wstring className;
    std::wstring text;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    std::vector<HWND> children; // creation order = template order
    RECT rect;                  // relative to the parent's client area; screen for top-level windows
    WNDPROC proc = nullptr;
    WNDPROC classProc = nullptr;
    bool destroying = false;
    int invalidations = 0; // InvalidateRect calls, recorded only
    // Control state of the built-in classes.
    int check = 0;
    int selStart = 0;
    int selEnd = 0;
    std::vector<std::wstring> items;
    std::vector<LONG_PTR> itemData; // list box: parallel to items
    int curSel = -1;
};

class WindowTable {
public:
    static NativeWindow* Find(HWND window);
    static HWND Add(NativeWindow record);
    static void Remove(HWND window);
    static std::vector<HWND> TopLevelWindows();

    static HWND& Focus();
    static std::deque<MSG>& Posted();
    static std::map<std::wstring, WNDCLASSW>& Classes();

    // Called after a window's record exists and before WM_CREATE, so that the
    // class library can attach the object being created.
    using CreateHook = void (*)(HWND window);
    static void SetCreateHook(CreateHook hook);
    static CreateHook TakeCreateHook();
};

// The procedures of the built-in window classes.
LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TabControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// WM_COMMAND from a control to its parent.
void NotifyParent(HWND control, UINT code);
