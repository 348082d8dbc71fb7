// The straight page's row rules: row changes from the table, the cell check
// and completion, the automatic numbering over a side and its opposite
// side, the measuring of a spacing and the number and distance lookups.

#include "ui/DlgAxisProperty_Line.h"

#include "ui/AxisMessages.h"
#include "ui/AxisPageSupport.h"

#include "grid/AxisNum.h"

#include "base/QvCommon.h"
#include "logicdata/UIFunction.h"
#include "mfc/MessageBox.h"

#include "win/Crt.h"

#include <cwchar>

namespace {

constexpr UINT kExclamation = 48;

// The number after (forward 1) or before the given one within its kind.
CString StepFrom(const CString& number, int forward)
{
    CAxisNum rules;
    return rules.StepNumber(number, forward);
}

} // namespace

bool CDlgAxisProperty_Line::IsCopyOfRowAbove(int row) const
{
    if (row < 2)
        return false;
    for (int field = 0; field < m_pRows->GetFieldCount(); ++field) {
        if (m_pRows->GetAsString(field, row) != m_pRows->GetAsString(field, row - 1))
            return false;
    }
    return true;
}

int CDlgAxisProperty_Line::SpanCount(const CString& text)
{
    if (text.IsEmpty() || text.GetLength() > 9)
        return 0;
    wchar_t* end = nullptr;
    const long count = std::wcstol(text.GetString(), &end, 10);
    if (end == nullptr || *end != L'\0' || count < 1 || count > kMaxSpanCount)
        return 0;
    return static_cast<int>(count);
}

LRESULT CDlgAxisProperty_Line::OnRowChanged(WPARAM change, LPARAM tableRow)
{
    const int row = static_cast<int>(tableRow) + 1;
    if (row >= 1 && row <= m_pRows->GetRowCount()) {
        if (change == kRowAdded || change == kRowInserted)
            m_pRows->SetAsString(L"axisjj", row, L"3000");
        // Only a row that Enter appended (a copy of the one above) continues
        // the numbering; a plain move to the next row keeps its numbers.
        const bool appended = change == kRowEnter && row == m_pRows->GetRowCount() && IsCopyOfRowAbove(row);
        if (change == kRowAdded || change == kRowInserted || appended)
            StepRowForward(*m_pRows, row);
    }
    NumberRows();
    if (m_bAutoNumber != 0)
        RenumberAxisIds();
    RefreshPreview();
    return 0;
}

void CDlgAxisProperty_Line::OnBeforeSetText(NMHDR* header, LRESULT* result)
{
    auto* cell = reinterpret_cast<GRIDNOTIFY*>(header);
    const int row = cell->row + 1;
    const CString text = cell->text;
    if (IsAxisCellValueValid(cell->column, text) == 0) {
        CString message;
        message.Format(L"%d行%d列：%s不符合格式", row, cell->column, text.GetString());
        UIFunction::QVMessageBox(message, L"", kExclamation);
        *result = kRefuseCellText;
        return;
    }
    CGridColumn* column = m_table.GetColumn(cell->column);
    const CString caption = column != nullptr ? column->GetCaption() : CString();
    if (CheckAxisLengthCell(caption, text, kExclamation) == 0) {
        *result = kRefuseCellText;
        return;
    }
    *result = 0;
    if (row == m_table.GetRowCount() || row > m_pRows->GetRowCount())
        return;
    if (LinkRowNumber(*m_pRows, row, caption, text)) {
        if (m_bAutoNumber != 0)
            RenumberAxisIds();
        *result = kRefuseCellText;
    } else if (caption.CompareNoCase(L"num") == 0) {
        m_pRows->SetAsString(L"num", row, text);
        if (m_bAutoNumber != 0)
            RenumberAxisIds();
    }
    RefreshPreview();
}

void CDlgAxisProperty_Line::OnAfterSetText(NMHDR* header, LRESULT*)
{
    const auto* cell = reinterpret_cast<const GRIDNOTIFY*>(header);
    const int row = cell->row + 1;
    if (row >= 1 && row <= m_pRows->GetRowCount()) {
        if (m_pRows->GetAsString(L"num", row).IsEmpty())
            m_pRows->SetAsString(L"num", row, L"1");
        if (m_pRows->GetAsString(L"axisjj", row).IsEmpty())
            m_pRows->SetAsString(L"axisjj", row, L"3000");
        if (row == 1 && m_pRows->GetAsString(L"qsaxis", row).IsEmpty())
            m_pRows->SetAsString(L"qsaxis", row, IsBaySide(m_nCurrentSide) ? L"1" : L"A");
    }
    RefreshPreview();
}

void CDlgAxisProperty_Line::CollectSpanPositions(CDataSet_Axis& rows, CArray<double>& positions)
{
    double distance = 0.0;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const int spans = SpanCount(rows.GetAsString(L"num", row));
        const double spacing = _wtof(rows.GetAsString(L"axisjj", row));
        for (int i = 0; i < spans; ++i) {
            distance += spacing;
            int at = 0;
            while (at < positions.GetSize() && qvcommon::CompareDbl(positions[at], distance) < 0)
                ++at;
            if (at < positions.GetSize() && qvcommon::CompareDbl(positions[at], distance) == 0)
                continue;
            positions.InsertAt(at, distance);
        }
    }
}

void CDlgAxisProperty_Line::AssignRowNumbers(CDataSet_Axis& rows, const CArray<double>& positions,
                                             const CStringArray& numbers)
{
    CString last = numbers.GetSize() > 0 ? numbers[0] : CString();
    double distance = 0.0;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        rows.SetAsString(L"qsaxis", row, last);
        distance += SpanCount(rows.GetAsString(L"num", row)) * _wtof(rows.GetAsString(L"axisjj", row));
        for (int at = 0; at < positions.GetSize(); ++at) {
            if (qvcommon::CompareDbl(positions[at], distance) == 0) {
                last = numbers[at];
                rows.SetAsString(L"zzaxis", row, last);
                break;
            }
        }
    }
}

void CDlgAxisProperty_Line::RenumberAxisIds()
{
    if (m_bAutoNumber == 0 || !m_pRows)
        return;
    const int opposite = Opposite(m_nCurrentSide);
    CDataSet_Axis oppositeRows;
    LoadSide(opposite, oppositeRows);
    CString first = m_pRows->GetRowCount() > 0 ? m_pRows->GetAsString(L"qsaxis", 1) : CString();
    if (first.IsEmpty() && oppositeRows.GetRowCount() > 0) {
        first = oppositeRows.GetAsString(L"qsaxis", 1);
        if (first.IsEmpty())
            first = IsBaySide(m_nCurrentSide) ? L"1" : L"A";
    }
    CArray<double> positions;
    positions.Add(0.0);
    CollectSpanPositions(*m_pRows, positions);
    CollectSpanPositions(oppositeRows, positions);
    CStringArray numbers;
    numbers.Add(first);
    const int forward = m_bAscending != 0 ? 1 : 0;
    for (int i = 1; i < positions.GetSize(); ++i) {
        const CString& before = numbers[i - 1];
        numbers.Add(before.IsEmpty() ? CString() : StepFrom(before, forward));
    }
    AssignRowNumbers(*m_pRows, positions, numbers);
    AssignRowNumbers(oppositeRows, positions, numbers);
    StoreShownSide();
    oppositeRows.SaveDataSetXMLBuf(m_sideTexts[opposite]);
}

void CDlgAxisProperty_Line::OnMeasure()
{
    if (m_table.GetRow() == m_pRows->GetRowCount())
        m_table.OnAddRow();
    const int target = m_table.GetRow() + 1;
    int request[2] = {1, target};
    double value = 0.0;
    if (CWnd* frame = GetParent()) {
        frame->SendMessage(WM_AXISPAGE_MEASURE, reinterpret_cast<WPARAM>(request), reinterpret_cast<LPARAM>(&value));
    }
    // The frame closes itself when input is pending after the measuring.
    if (!IsWindow(m_hWnd))
        return;
    const int rounded = qvcommon::GetNear(value);
    if (rounded == 0) {
        AfxMessageBox(L"量取的值为0，不能作为有效数据!", MB_OK);
        return;
    }
    if (target >= 1 && target <= m_pRows->GetRowCount())
        m_pRows->SetAsString(L"axisjj", target, qvcommon::SimpleStr(rounded, 3));
    m_table.SetDataSet(m_pRows.get());
    RefreshPreview();
    if (target - 1 < m_table.GetRowCount())
        m_table.SetRow(target - 1);
}

CString CDlgAxisProperty_Line::GetAxisNumAtDistance(int side, double distance)
{
    CDataSet_Axis rows;
    LoadSide(side, rows);
    const int forward = m_bAscending != 0 ? 1 : 0;
    double left = distance;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const CString first = rows.GetAsString(L"qsaxis", row);
        if (left == 0.0)
            return first;
        const int spans = SpanCount(rows.GetAsString(L"num", row));
        const double spacing = _wtof(rows.GetAsString(L"axisjj", row));
        CString number = first;
        for (int i = 0; i < spans; ++i) {
            left -= spacing;
            number = i == spans - 1 ? rows.GetAsString(L"zzaxis", row) : StepFrom(number, forward);
            if (left == 0.0)
                return number;
        }
    }
    return CString();
}

int CDlgAxisProperty_Line::GetDistanceOfAxisNum(const CString& number, int side, double& distance)
{
    CDataSet_Axis rows;
    LoadSide(side, rows);
    const int forward = m_bAscending != 0 ? 1 : 0;
    double along = 0.0;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        CString current = rows.GetAsString(L"qsaxis", row);
        if (current == number) {
            distance = along;
            return 1;
        }
        const int spans = SpanCount(rows.GetAsString(L"num", row));
        const double spacing = _wtof(rows.GetAsString(L"axisjj", row));
        for (int i = 0; i < spans; ++i) {
            along += spacing;
            current = i == spans - 1 ? rows.GetAsString(L"zzaxis", row) : StepFrom(current, forward);
            if (current == number) {
                distance = along;
                return 1;
            }
        }
    }
    return 0;
}
