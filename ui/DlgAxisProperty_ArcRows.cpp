// The arc page's row rules: row changes from the table, the 360-degree
// limit on entry, the cell check and completion, the automatic numbering and
// the measuring of a value into the current row.

#include "ui/DlgAxisProperty_Arc.h"

#include "ui/AxisMessages.h"
#include "ui/AxisPageSupport.h"
#include "ui/DlgAxisProperty_Line.h"

#include "grid/AxisNum.h"

#include "base/QvCommon.h"
#include "logicdata/UIFunction.h"
#include "mfc/MessageBox.h"

#include "win/Crt.h"

#include <numbers>

LRESULT CDlgAxisProperty_Arc::OnRowChanged(WPARAM change, LPARAM tableRow)
{
    if (m_pBoundRows == nullptr)
        return 0;
    CDataSet_Axis& rows = *m_pBoundRows;
    const int r = static_cast<int>(tableRow);
    const int row = r + 1;
    const bool appendedByEnter = change == kRowEnter && rows.GetRowCount() > m_nStoredRows;
    const bool added = change == kRowAdded || change == kRowInserted || appendedByEnter;
    if (row >= 1 && row <= rows.GetRowCount()) {
        if (change == kRowAdded || change == kRowInserted)
            rows.SetAsString(ValueField(), row, kDefaultValues[m_nCurrentTable]);
        if (added)
            StepRowForward(rows, row);
        if (added && !IsAngleSumWithin360()) {
            rows.DeleteRow(row);
            m_table.SetRowCount(rows.GetRowCount() + 1);
            m_table.SetRow(r > 0 ? r - 1 : 0);
            UIFunction::QVMessageBox(L"添加该行以后的圆心角度将超过360度,该行无法添加!", L"", 0);
        }
    }
    RefreshPreviewArc();
    return 0;
}

int CDlgAxisProperty_Arc::IsAngleSumWithin360()
{
    if (m_nCurrentTable != kAngleTable || m_pBoundRows == nullptr)
        return 1;
    double sum = 0.0;
    for (int row = 1; row <= m_pBoundRows->GetRowCount(); ++row)
        sum += _wtof(m_pBoundRows->GetAsString(L"angle", row).GetString());
    return qvcommon::CompareDbl(sum, kFullCircle) <= 0 ? 1 : 0;
}

void CDlgAxisProperty_Arc::OnBeforeSetText(NMHDR* header, LRESULT* result)
{
    auto* record = reinterpret_cast<GRIDNOTIFY*>(header);
    *result = 0;
    UpdateData(TRUE);
    const int c = record->column;
    const int r = record->row;
    if (!IsAxisCellValueValid(c, record->text)) {
        CString message;
        message.Format(L"%d行%d列：%s不符合格式", r + 1, c, record->text.GetString());
        UIFunction::QVMessageBox(message, L"", MB_ICONWARNING);
        *result = kRefuseCellText;
        return;
    }
    const CGridColumn* column = m_table.GetColumn(c);
    if (CheckAxisLengthCell(column != nullptr ? column->GetCaption() : CString(), record->text, MB_ICONWARNING) == 0) {
        *result = kRefuseCellText;
        return;
    }
    if (r + 1 >= m_table.GetRowCount() || column == nullptr || m_pBoundRows == nullptr ||
        r + 1 > m_pBoundRows->GetRowCount())
        return;
    CDataSet_Axis& rows = *m_pBoundRows;
    const int row = r + 1;
    const CString caption = column->GetCaption();
    const CString text = record->text;
    if (LinkRowNumber(rows, row, caption, text)) {
        if (m_nAutoNumber)
            RenumberAxisIdsArc();
        *result = kRefuseCellText;
    } else if (caption.CompareNoCase(kNum) == 0) {
        rows.SetAsString(kNum, row, text);
        if (m_nAutoNumber)
            RenumberAxisIdsArc();
    } else if (caption.CompareNoCase(L"angle") == 0) {
        const CString old = rows.GetAsString(L"angle", row);
        rows.SetAsString(L"angle", row, text);
        if (!IsAngleSumWithin360()) {
            rows.SetAsString(L"angle", row, old);
            record->text = old;
            m_nAngleRefused = 1;
        }
    }
    RefreshPreviewArc();
}

void CDlgAxisProperty_Arc::OnAfterSetText(NMHDR* header, LRESULT*)
{
    const auto* record = reinterpret_cast<const GRIDNOTIFY*>(header);
    if (m_pBoundRows == nullptr)
        return;
    CDataSet_Axis& rows = *m_pBoundRows;
    const int row = record->row + 1;
    if (row >= 1 && row <= rows.GetRowCount()) {
        if (rows.GetAsString(kNum, row).IsEmpty())
            rows.SetAsString(kNum, row, L"1");
        if (rows.GetAsString(ValueField(), row).IsEmpty())
            rows.SetAsString(ValueField(), row, kDefaultValues[m_nCurrentTable]);
        if (record->row == 0 && rows.GetAsString(kFirst, row).IsEmpty())
            rows.SetAsString(kFirst, row, kFirstNumbers[m_nCurrentTable]);
    }
    RefreshPreviewArc();
    if (m_nAngleRefused) {
        UIFunction::QVMessageBox(L"圆弧的圆心角度已经超过360度\r\n该数据修改失败!", L"", 0);
        m_nAngleRefused = 0;
    }
}

void CDlgAxisProperty_Arc::RenumberAxisIdsArc()
{
    if (!m_nAutoNumber || m_pBoundRows == nullptr)
        return;
    CDataSet_Axis& rows = *m_pBoundRows;
    const int n = rows.GetRowCount();
    if (n > 0 && rows.GetAsString(kFirst, 1).IsEmpty())
        return;
    CAxisNum numbers;
    CString number = n > 0 ? rows.GetAsString(kFirst, 1) : CString();
    for (int row = 1; row <= n; ++row) {
        const int spans = CDlgAxisProperty_Line::SpanCount(rows.GetAsString(kNum, row));
        if (spans == 0)
            continue;
        rows.SetAsString(kFirst, row, number);
        for (int i = 0; i < spans; ++i) {
            number = numbers.StepNumber(number, m_nAscending);
            if (number.IsEmpty()) {
                UIFunction::QVMessageBox(L"超过轴号上限或下限!", L"", MB_ICONWARNING);
                return;
            }
        }
        rows.SetAsString(kLast, row, number);
    }
}

void CDlgAxisProperty_Arc::OnMeasure()
{
    if (m_pBoundRows == nullptr)
        return;
    const HWND window = m_hWnd;
    if (m_table.GetRow() == m_pBoundRows->GetRowCount()) {
        const int before = m_pBoundRows->GetRowCount();
        m_table.OnAddRow();
        if (!::IsWindow(window) || m_pBoundRows->GetRowCount() <= before)
            return;
    }
    const int target = m_table.GetRow() + 1;
    const int table = m_nCurrentTable;
    int request[2] = {table == kAngleTable ? 2 : 1, target};
    double value = 0.0;
    SendToFrame(WM_AXISPAGE_MEASURE, reinterpret_cast<WPARAM>(request), reinterpret_cast<LPARAM>(&value));
    if (!::IsWindow(window) || table != m_nCurrentTable || target > m_pBoundRows->GetRowCount())
        return;
    const double measured =
        table == kDepthTable ? qvcommon::GetNear(value) : qvcommon::GetNear(value / std::numbers::pi * 180.0, 1);
    if (qvcommon::CompareDbl(measured, 0.0) == 0) {
        AfxMessageBox(L"量取的值为0，不能作为有效数据!", MB_OK);
        return;
    }
    m_pBoundRows->SetAsString(ValueField(), target, qvcommon::SimpleStr(measured, 3));
    m_table.SetDataSet(m_pBoundRows.get());
    RefreshPreviewArc();
    if (target - 1 < m_table.GetRowCount())
        m_table.SetRow(target - 1);
}
