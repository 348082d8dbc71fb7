#include "arx/ui/AcadFrame.h"

#include "mfc/Dialog.h"

namespace {

LRESULT frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

CWnd* acedGetAcadFrame()
{
    // Never destroyed: the window table may be gone when the program ends.
    static CWnd& frame = *new CWnd();
    if (IsWindow(frame.m_hWnd))
        return &frame;
    if (frame.m_hWnd != nullptr)
        frame.Detach();
    WNDCLASSW wndClass;
    if (!GetClassInfoW(nullptr, L"AcadMainFrame", &wndClass)) {
        wndClass.lpfnWndProc = frameProc;
        wndClass.lpszClassName = L"AcadMainFrame";
        RegisterClassW(&wndClass);
    }
    frame.CreateEx(0, L"AcadMainFrame", L"AutoCAD", WS_POPUP | WS_VISIBLE | WS_CAPTION, RECT{0, 0, 1920, 1080}, nullptr,
                   0);
    AfxSetMainWnd(&frame);
    return &frame;
}
