// The arc page's whole-page validation and its saving to a ".axis" file.

#include "ui/DlgAxisProperty_Arc.h"

#include "ui/AxisPageSupport.h"
#include "ui/DlgAxisProperty_Line.h"

#include "grid/AxisNum.h"

#include "base/QvCommon.h"
#include "logicdata/UIFunction.h"

#include "win/Crt.h"

#include <cmath>

namespace {

// Fields a table's rows may leave empty.
const wchar_t* const kUnusedFields[2][2] = {{L"RadiusJS", L"AxisJJ"}, {L"Angle", L"AxisJJ"}};

bool isUnusedField(int table, const CString& field)
{
    return field.CompareNoCase(kUnusedFields[table][0]) == 0 || field.CompareNoCase(kUnusedFields[table][1]) == 0;
}

} // namespace

int CDlgAxisProperty_Arc::ValidateArcPage(CString& text)
{
    text.Empty();
    return CheckRowsComplete(text) && CheckSpanCounts(text) && CheckAngleTotal(text) && CheckStartRadius(text) &&
           CheckNumberConflicts(text);
}

int CDlgAxisProperty_Arc::CheckRowsComplete(CString& text)
{
    for (int table : {kAngleTable, kDepthTable}) {
        CDataSet_Axis rows;
        LoadRows(m_strTableXml[table], rows);
        if (rows.GetRowCount() == 0) {
            text = CString(L"\r\n") + L"数据不全请继续输入" + kTabTexts[table];
            return 0;
        }
        for (int row = 1; row <= rows.GetRowCount(); ++row) {
            for (int field = 0; field < rows.GetFieldCount(); ++field) {
                if (isUnusedField(table, rows.GetFieldName(field)))
                    continue;
                if (rows.GetAsString(field, row).IsEmpty()) {
                    text += L"\r\n不能有单元格为空!";
                    return 0;
                }
            }
        }
    }
    return 1;
}

int CDlgAxisProperty_Arc::CheckSpanCounts(CString& text)
{
    for (int table : {kAngleTable, kDepthTable}) {
        CDataSet_Axis rows;
        LoadRows(m_strTableXml[table], rows);
        for (int row = 1; row <= rows.GetRowCount(); ++row) {
            if (CDlgAxisProperty_Line::SpanCount(rows.GetAsString(kNum, row)) == 0) {
                text += L"\r\n跨数必须在1到1000之间";
                return 0;
            }
        }
    }
    return 1;
}

int CDlgAxisProperty_Arc::CheckAngleTotal(CString& text)
{
    CDataSet_Axis rows;
    LoadRows(m_strTableXml[kAngleTable], rows);
    double total = 0.0;
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        total += _wtof(rows.GetAsString(L"angle", row).GetString()) *
                 CDlgAxisProperty_Line::SpanCount(rows.GetAsString(kNum, row));
    if (qvcommon::CompareDbl(total, kFullCircle) <= 0)
        return 1;
    text += L"\r\n圆心角总和超过360度";
    return 0;
}

int CDlgAxisProperty_Arc::CheckStartRadius(CString& text)
{
    CString radius = m_strStartRadius;
    radius.Trim();
    const double value = _wtof(radius.GetString());
    if (qvcommon::IsNumeric(radius) && value > 0.0 && std::isfinite(static_cast<float>(value)))
        return 1;
    text += L"\r\n起始半径必须大于0";
    return 0;
}

int CDlgAxisProperty_Arc::CheckNumberConflicts(CString& text)
{
    if (!CheckPageNumbers(kAngleTable, text) || !CheckPageNumbers(kDepthTable, text))
        return 0;
    CStringArray angleNumbers;
    CStringArray depthNumbers;
    CollectPageNumbers(kAngleTable, angleNumbers);
    CollectPageNumbers(kDepthTable, depthNumbers);
    for (int i = 0; i < angleNumbers.GetSize(); ++i) {
        if (qvcommon::LookUpStringArray(depthNumbers, angleNumbers[i]) != -1) {
            text += L"\r\n轴号" + angleNumbers[i] + L" 冲突";
            return 0;
        }
    }
    return 1;
}

int CDlgAxisProperty_Arc::CheckPageNumbers(int table, CString& text)
{
    CDataSet_Axis rows;
    LoadRows(m_strTableXml[table], rows);
    CStringArray seen;
    const auto take = [&](const CString& number) {
        if (qvcommon::LookUpStringArray(seen, number) != -1) {
            text += L"\r\n轴号 " + number + L" 冲突";
            return false;
        }
        seen.Add(number);
        return true;
    };
    const int n = rows.GetRowCount();
    for (int row = 1; row <= n; ++row) {
        const CString first = rows.GetAsString(kFirst, row);
        const CString last = rows.GetAsString(kLast, row);
        if (!take(first) || (row == n && !take(last)))
            return 0;
        if (CDlgAxisProperty_Line::SpanCount(rows.GetAsString(kNum, row)) >= 2 &&
            CAxisNum().StepNumber(first, m_nAscending) == last) {
            text += L"\r\n轴号" + first + L" 到 " + L"轴号" + last + L"间跨数过少";
            return 0;
        }
    }
    return 1;
}

void CDlgAxisProperty_Arc::CollectPageNumbers(int table, CStringArray& numbers)
{
    CDataSet_Axis rows;
    LoadRows(m_strTableXml[table], rows);
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        numbers.Add(rows.GetAsString(kFirst, row));
    if (rows.GetRowCount() > 0)
        numbers.Add(rows.GetAsString(kLast, rows.GetRowCount()));
}

void CDlgAxisProperty_Arc::OnSaveToFile()
{
    UpdateData(TRUE);
    StoreShownTable();
    CString message;
    if (!ValidateArcPage(message)) {
        UIFunction::QVMessageBox(message, L"", 0);
        return;
    }
    CAxisXML_Arc definition;
    BuildArcRecord(definition);
    SaveAxisDefinitionAs(definition, this);
}
