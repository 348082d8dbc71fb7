#include "ui/GridCtrlForAxis.h"

#include "ui/AxisMessages.h"
#include "ui/AxisResources.h"

#include "logicdata/UIFunction.h"
#include "mfc/Menu.h"

BEGIN_MESSAGE_MAP(CGridCtrlForAxis, CAxisGridCtrlForDataSet)
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_AXIS_ROW_ADD, OnAddRow)
ON_COMMAND(ID_AXIS_ROW_DELETE, OnDeleteRow)
ON_COMMAND(ID_AXIS_ROW_INSERT, OnInsertRow)
END_MESSAGE_MAP()

CGridCtrlForAxis::CGridCtrlForAxis() = default;
CGridCtrlForAxis::~CGridCtrlForAxis() = default;

int CGridCtrlForAxis::GridKeyDown(UINT key)
{
    if (key != VK_RETURN)
        return 0;
    MoveDownOrAppendRow();
    return 1;
}

void CGridCtrlForAxis::NotifyRowChanged(WPARAM change, LPARAM row)
{
    SendMessageW(::GetParent(m_hWnd), WM_AXISGRID_ROWCHANGED, change, row);
}

bool CGridCtrlForAxis::SetUnitCount(NDataModelDataSet& rows, int row)
{
    if (row < 1 || row > rows.GetRowCount())
        return false;
    rows.SetAsString(CString(L"num"), row, L"1");
    return true;
}

void CGridCtrlForAxis::MoveDownOrAppendRow()
{
    NDataModelDataSet* rows = GetBoundDataSet();
    const int r = GetRow();
    const int n = GetRowCount();
    if (r == n - 1)
        return;
    if (r == n - 2 && rows != nullptr) {
        const int k = rows->InsertRow(r + 2);
        if (k < 2)
            return;
        SetRowCount(rows->GetRowCount() + 1);
        for (int f = 0; f < rows->GetFieldCount(); ++f)
            rows->SetAsString(f, k, rows->GetAsString(f, k - 1, 0, 0));
        SetRow(r + 1);
        InvalidateRect(nullptr, TRUE);
    } else if (r < n - 2) {
        SetRow(r + 1);
    } else {
        return;
    }
    NotifyRowChanged(kRowEnter, GetRow());
}

void CGridCtrlForAxis::OnRButtonDown(UINT, CPoint)
{
    if (GetBoundDataSet() == nullptr)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_AXIS_TABLE_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    POINT cursor;
    GetCursorPos(&cursor);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    ShowCursor(TRUE);
    if (popup != nullptr)
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, cursor.x, cursor.y, this);
    menu.DestroyMenu();
}

void CGridCtrlForAxis::OnAddRow()
{
    NDataModelDataSet* rows = GetBoundDataSet();
    if (rows == nullptr)
        return;
    const int k = rows->InsertRow(0);
    SetUnitCount(*rows, k);
    CGridColumn* spacing = GetColumn(1);
    if (spacing != nullptr && spacing->GetPickList().GetSize() > 0)
        rows->SetAsString(1, k, spacing->GetPickList()[0]);
    SetRowCount(rows->GetRowCount() + 1);
    NotifyRowChanged(kRowAdded, k - 1);
    InvalidateRect(nullptr, TRUE);
}

void CGridCtrlForAxis::OnDeleteRow()
{
    NDataModelDataSet* rows = GetBoundDataSet();
    const int r = GetRow();
    if (rows == nullptr || r + 1 >= GetRowCount())
        return;
    if (UIFunction::QVMessageBox(L"是否确定删除此行", L"", MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    if (GetBoundDataSet() != rows || r + 1 > rows->GetRowCount())
        return;
    rows->DeleteRow(r + 1);
    SetRowCount(rows->GetRowCount() + 1);
    if (r > 0)
        SetRow(r - 1);
    NotifyRowChanged(kRowDeleted, r);
    InvalidateRect(nullptr, TRUE);
}

void CGridCtrlForAxis::OnInsertRow()
{
    NDataModelDataSet* rows = GetBoundDataSet();
    if (rows == nullptr)
        return;
    const int k = rows->InsertRow(GetRow() + 1);
    if (!SetUnitCount(*rows, k))
        return;
    SetRowCount(rows->GetRowCount() + 1);
    NotifyRowChanged(kRowInserted, k - 1);
    InvalidateRect(nullptr, TRUE);
}

void CGridCtrlForAxis::AddBlankLine() { SetRowCount(GetRowCount() + 1); }
