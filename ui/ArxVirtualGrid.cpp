#include "ui/ArxVirtualGrid.h"

BEGIN_MESSAGE_MAP(CArxVirtualGrid, CVirtualGridCtrl)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CArxVirtualGrid::CArxVirtualGrid() = default;
CArxVirtualGrid::~CArxVirtualGrid() = default;

void CArxVirtualGrid::OnRButtonDown(UINT flags, CPoint point)
{
    const HWND window = m_hWnd;
    const int id = GetDlgCtrlID();
    m_notify.hdr.hwndFrom = window;
    m_notify.hdr.idFrom = static_cast<UINT_PTR>(id);
    m_notify.hdr.code = NM_RCLICK;
    m_notify.column = GetCol();
    m_notify.row = GetRow();
    SendMessageW(::GetParent(window), WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&m_notify));
    if (::IsWindow(window))
        CGridCtrlForDataSet::OnRButtonDown(flags, point);
}
