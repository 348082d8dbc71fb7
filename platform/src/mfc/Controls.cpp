// The control classes' runtime records and their few out-of-line members.

#include "mfc/Button.h"
#include "mfc/Edit.h"
#include "mfc/ListBox.h"
#include "mfc/Static.h"
#include "mfc/TabCtrl.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)

LONG CTabCtrl::InsertItem(int item, LPCWSTR text)
{
    TCITEMW record;
    record.mask = TCIF_TEXT;
    record.pszText = const_cast<LPWSTR>(text);
    return static_cast<LONG>(
        SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&record)));
}

void CListBox::GetText(int index, CString& text) const
{
    text.Empty();
    const LRESULT length = SendMessageW(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return;
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(length));
    text = CString(buffer);
}
