#include "ui/AxisPageSupport.h"

#include "ui/DlgAxisProperty_Line.h"

#include "grid/AxisNum.h"
#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"
#include "grid/DataSet_Axis.h"

#include "dataservice/ConnectManager.h"
#include "logicdata/UIFunction.h"
#include "mfc/Exception.h"
#include "mfc/FileDialog.h"
#include "mfc/Resource.h"
#include "regex/QvRegex.h"
#include "win/Crt.h"

#include <cmath>

namespace {

// The forms of the count, spacing and span count columns.
constexpr const wchar_t* kCellPatterns[3] = {L"[1-9]\\d*", L"[1-9]\\d*(\\.\\d+)?", L"[1-9]\\d*"};

void registerPageClass(const wchar_t* name)
{
    WNDCLASSW wndClass;
    if (GetClassInfoW(AfxGetInstanceHandle(), name, &wndClass))
        return;
    wndClass = WNDCLASSW();
    wndClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wndClass.lpfnWndProc = DefWindowProcW;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour as its index plus one.
    wndClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(5));
    wndClass.lpszClassName = name;
    if (RegisterClassW(&wndClass) == 0)
        AfxThrowResourceException();
}

} // namespace

void RegisterAxisPageClasses()
{
    registerPageClass(L"CGridCtrl");
    registerPageClass(L"CVectorView");
}

void SaveAxisDefinitionAs(CAxisXML& definition, CWnd* owner)
{
    CFileDialog dialog(FALSE, L".axis", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                       L"轴网文件(*.axis)|*.axis||", owner);
    const CString folder = CConnectManager::Instance()->GetFileDir(0);
    dialog.m_ofn.lpstrTitle = L"保存轴网";
    dialog.m_ofn.lpstrInitialDir = folder.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (path.IsEmpty())
        return;
    CString text;
    definition.SaveToXML(text);
    CAxisXMLFile::Write(CAxisXMLFile::EnsureExtension(path), text);
}

int IsAxisCellValueValid(int column, const CString& text)
{
    if (text.IsEmpty())
        return 1;
    if (column >= 0 && column <= 2) {
        if (!CQvRegex::checkValue(kCellPatterns[column], text))
            return 0;
        return column != 2 || CDlgAxisProperty_Line::SpanCount(text) != 0 ? 1 : 0;
    }
    return CAxisNum().GetKind(text) != CAxisNum::kNoKind ? 1 : 0;
}

int CheckAxisLengthCell(const CString& caption, const CString& text, UINT flags)
{
    if (text.IsEmpty() || (caption.CompareNoCase(L"axisjj") != 0 && caption.CompareNoCase(L"radiusjs") != 0))
        return 1;
    const double length = _wtof(text);
    if (std::isfinite(length) && std::fabs(length) <= kMaxAxisLength)
        return 1;
    UIFunction::QVMessageBox(kAxisLengthRefusal, L"", flags);
    return 0;
}

void StepRowForward(CDataSet_Axis& rows, int row)
{
    CAxisNum numbers;
    CString number = rows.GetAsString(L"zzaxis", row);
    rows.SetAsString(L"qsaxis", row, number);
    const int spans = CDlgAxisProperty_Line::SpanCount(rows.GetAsString(L"num", row));
    for (int i = 0; i < spans && !number.IsEmpty(); ++i)
        number = numbers.StepNumber(number, 1);
    rows.SetAsString(L"zzaxis", row, number);
}

int LinkRowNumber(CDataSet_Axis& rows, int row, const CString& column, const CString& text)
{
    if (column.CompareNoCase(L"qsaxis") == 0) {
        rows.SetAsString(L"qsaxis", row, text);
        if (row >= 2)
            rows.SetAsString(L"zzaxis", row - 1, text);
        return 1;
    }
    if (column.CompareNoCase(L"zzaxis") == 0) {
        rows.SetAsString(L"zzaxis", row, text);
        if (row < rows.GetRowCount())
            rows.SetAsString(L"qsaxis", row + 1, text);
        return 1;
    }
    return 0;
}
