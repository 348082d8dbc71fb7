// The straight page's whole-page validation and its saving to a ".axis" file.

#include "ui/DlgAxisProperty_Line.h"

#include "ui/AxisPageSupport.h"

#include "grid/AxisNum.h"
#include "grid/GeAxis_Line.h"

#include "base/QvCommon.h"
#include "logicdata/UIFunction.h"

#include "win/Crt.h"

namespace {

CString Conflict(const CString& number) { return L"\r\n轴号 " + number + L" 冲突"; }

} // namespace

int CDlgAxisProperty_Line::ValidateLinePage(CString& message)
{
    CString text;
    const int valid = CheckRowsComplete(text) != 0 && CheckSidesPresent(text) != 0 && CheckNumberConflicts(text) != 0;
    message = text;
    return valid ? 1 : 0;
}

int CDlgAxisProperty_Line::CheckRowsComplete(CString& message)
{
    for (int side = 0; side < kSideCount; ++side) {
        CDataSet_Axis rows;
        LoadSide(side, rows);
        for (int row = 1; row <= rows.GetRowCount(); ++row) {
            for (int field = 0; field < rows.GetFieldCount(); ++field) {
                const CString name = rows.GetFieldName(field);
                if (name.CompareNoCase(L"RadiusJS") == 0 || name.CompareNoCase(L"Angle") == 0)
                    continue;
                if (rows.GetAsString(field, row).IsEmpty()) {
                    message += L"\r\n不能有单元格为空!";
                    return 0;
                }
            }
        }
    }
    return CheckSpanCounts(message);
}

int CDlgAxisProperty_Line::CheckSpanCounts(CString& message)
{
    for (int side = 0; side < kSideCount; ++side) {
        CDataSet_Axis rows;
        LoadSide(side, rows);
        for (int row = 1; row <= rows.GetRowCount(); ++row) {
            if (SpanCount(rows.GetAsString(L"num", row)) == 0) {
                message += L"\r\n跨数必须在1到1000之间";
                return 0;
            }
        }
    }
    return 1;
}

int CDlgAxisProperty_Line::CheckSidesPresent(CString& message)
{
    int counts[kSideCount] = {};
    for (int side = 0; side < kSideCount; ++side) {
        CDataSet_Axis rows;
        LoadSide(side, rows);
        counts[side] = rows.GetRowCount();
    }
    int passed = 1;
    if (counts[0] + counts[2] == 0) {
        message += L"\n开间为空";
        passed = 0;
    }
    if (counts[1] + counts[3] == 0) {
        message += L"\n进深为空";
        passed = 0;
    }
    return passed;
}

int CDlgAxisProperty_Line::CheckNumberConflicts(CString& message)
{
    for (int side = 0; side < kSideCount; ++side) {
        if (CheckSideNumbers(side, message) == 0)
            return 0;
    }
    for (int side = 0; side < 2; ++side) {
        if (CheckSidePair(side, message) == 0)
            return 0;
    }
    CStringArray numbers[kSideCount];
    for (int side = 0; side < kSideCount; ++side)
        CollectSideNumbers(numbers[side], side);
    for (int baySide : {0, 2}) {
        for (int i = 0; i < numbers[baySide].GetSize(); ++i) {
            const CString& number = numbers[baySide][i];
            if (qvcommon::LookUpStringArray(numbers[1], number) != -1 ||
                qvcommon::LookUpStringArray(numbers[3], number) != -1) {
                message += Conflict(number);
                return 0;
            }
        }
    }
    return 1;
}

int CDlgAxisProperty_Line::CheckSideNumbers(int side, CString& message)
{
    CDataSet_Axis rows;
    LoadSide(side, rows);
    CStringArray seen;
    CAxisNum rules;
    const int count = rows.GetRowCount();
    for (int row = 1; row <= count; ++row) {
        const CString first = rows.GetAsString(L"qsaxis", row);
        const CString last = rows.GetAsString(L"zzaxis", row);
        if (qvcommon::LookUpStringArray(seen, first) != -1) {
            message += Conflict(first);
            return 0;
        }
        seen.Add(first);
        if (row == count) {
            if (qvcommon::LookUpStringArray(seen, last) != -1) {
                message += Conflict(last);
                return 0;
            }
            seen.Add(last);
        }
        if (SpanCount(rows.GetAsString(L"num", row)) >= 2 && rules.StepNumber(first, m_bAscending) == last) {
            message += L"\r\n轴号" + first + L" 到 " + L"轴号" + last + L"间跨数过少";
            return 0;
        }
    }
    return 1;
}

int CDlgAxisProperty_Line::CheckSidePair(int side, CString& message)
{
    AcArray<double> spacings[2];
    AcArray<int> counts[2];
    CStringArray firsts[2];
    CStringArray lasts[2];
    const int sides[2] = {side, side + 2};
    for (int k = 0; k < 2; ++k) {
        CDataSet_Axis rows;
        LoadSide(sides[k], rows);
        for (int row = 1; row <= rows.GetRowCount(); ++row) {
            spacings[k].append(_wtof(rows.GetAsString(L"axisjj", row)));
            counts[k].append(SpanCount(rows.GetAsString(L"num", row)));
            firsts[k].Add(rows.GetAsString(L"qsaxis", row));
            lasts[k].Add(rows.GetAsString(L"zzaxis", row));
        }
    }
    CArray<double> positions;
    CStringArray numbers;
    CString pairMessage;
    const int fits = CGeAxis_Line::ValidateSidePair(spacings[0], counts[0], firsts[0], lasts[0], spacings[1], counts[1],
                                                    firsts[1], lasts[1], m_bAscending, positions, numbers, pairMessage);
    if (fits != 0)
        return 1;
    if (pairMessage.IsEmpty()) {
        // Every failure says why: too few distances, or no first number.
        const bool blankFirst =
            (firsts[0].GetSize() > 0 && firsts[0][0].IsEmpty()) || (firsts[1].GetSize() > 0 && firsts[1][0].IsEmpty());
        pairMessage = blankFirst ? L"\r\n 第一个轴号不能为空" : L"\r\n 开间(或进深)的跨数不足";
    }
    message += pairMessage;
    return 0;
}

void CDlgAxisProperty_Line::CollectSideNumbers(CStringArray& numbers, int side)
{
    CDataSet_Axis rows;
    LoadSide(side, rows);
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        numbers.Add(rows.GetAsString(L"qsaxis", row));
    if (rows.GetRowCount() > 0)
        numbers.Add(rows.GetAsString(L"zzaxis", rows.GetRowCount()));
}

void CDlgAxisProperty_Line::OnSaveFile()
{
    UpdateData(TRUE);
    CString message;
    // The side on show is stored before it is validated.
    StoreShownSide();
    if (ValidateLinePage(message) == 0) {
        UIFunction::QVMessageBox(message, L"", 0);
        return;
    }
    CAxisXML_Line definition;
    BuildLineRecord(definition);
    SaveAxisDefinitionAs(definition, nullptr);
}
