#include "virtualgrid/GridInplaceEdit.h"
#include "virtualgrid/VirtualGridCtrl.h"

BEGIN_MESSAGE_MAP(CGridInplaceEdit, CEdit)
ON_MESSAGE(WM_KILLFOCUS, OnKillFocusMessage)
END_MESSAGE_MAP()

BOOL CGridInplaceEdit::PreTranslateMessage(MSG* msg)
{
    if (msg->message != WM_KEYDOWN)
        return FALSE;
    switch (msg->wParam) {
    case VK_RETURN:
    case VK_TAB:
    case VK_UP:
    case VK_DOWN:
        m_grid.ApplyEdit();
        if (::IsWindow(m_grid.m_hWnd))
            msg->hwnd = m_grid.m_hWnd;
        return FALSE;
    case VK_ESCAPE:
        m_grid.HideEdit();
        return TRUE;
    default:
        return FALSE;
    }
}

// The table itself takes the focus when it ends or moves an edit, and
// stores it then.
LRESULT CGridInplaceEdit::OnKillFocusMessage(WPARAM next, LPARAM)
{
    if (reinterpret_cast<HWND>(next) != m_grid.m_hWnd && m_grid.IsEditing())
        m_grid.ApplyEdit();
    return DefWindowProc(WM_KILLFOCUS, next, 0);
}
