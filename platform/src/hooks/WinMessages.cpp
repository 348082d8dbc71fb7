#include "hooks/WinMessages.h"

#include "arx/ed/WinMsgFilters.h"
#include "arx/ui/AcadDwgView.h"

int WinMessages::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg;
    msg.hwnd = acedGetAcadDwgView()->m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    const std::vector<AcedFilterWinMsgFn> filters = WinMsgFilters::Installed();
    for (AcedFilterWinMsgFn filter : filters)
        filter(&msg);
    return static_cast<int>(filters.size());
}
