#include "arx/ui/AcadDwgView.h"

#include "arx/ui/AcadFrame.h"

namespace {

LRESULT viewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

CWnd* acedGetAcadDwgView()
{
    // Never destroyed: the window table may be gone when the program ends.
    static CWnd& view = *new CWnd();
    if (IsWindow(view.m_hWnd))
        return &view;
    if (view.m_hWnd != nullptr)
        view.Detach();
    WNDCLASSW wndClass;
    if (!GetClassInfoW(nullptr, L"AcadDwgView", &wndClass)) {
        wndClass.lpfnWndProc = viewProc;
        wndClass.lpszClassName = L"AcadDwgView";
        RegisterClassW(&wndClass);
    }
    view.CreateEx(0, L"AcadDwgView", L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 1920, 1080}, acedGetAcadFrame(), 0);
    return &view;
}
