#include "ui/DlgAxisProperty_Arc.h"

#include "ui/AxisMessages.h"
#include "ui/AxisResources.h"

#include "grid/AxisNum.h"
#include "grid/AxisXMLFile.h"

#include "base/QvCommon.h"
#include "dataservice/ConnectManager.h"
#include "logicdata/GridFaceManager.h"
#include "logicdata/UIFunction.h"
#include "regex/QvRegex.h"

#include "mfc/DataExchange.h"
#include "mfc/Exception.h"
#include "mfc/FileDialog.h"
#include "mfc/MessageBox.h"
#include "mfc/Resource.h"
#include "win/Crt.h"

#include <cmath>
#include <cwchar>
#include <numbers>

namespace {

enum Control : int {
    kTableCtrl = 226,
    kOk = 264,
    kPreviewCtrl = 228,
    kAutoNumber = 231,
    kChangeCorner = 242,
    kStartRadius = 249,
    kRotateAngle = 237,
    kAngleShown = 243,
    kDepthShown = 244,
    kAscending = 240,
    kDescending = 241,
    kLabelsAtStart = 246,
    kLabelsAtEnd = 247,
    kEndOnX = 248,
    kEndOnY = 245,
    kTabsCtrl = 230,
    kPreview = 262,
    kRotateByAngle = 260,
    kClear = 212,
    kMeasure = 214,
    kSelectStored = 258,
    kSaveToFile = 238,
    kImportFile = 239,
    kApplyFloors = 215,
};

constexpr double kFullCircle = 360.0;

const wchar_t* const kTabTexts[] = {L"圆心角", L"进深"};
const wchar_t* const kFaces[] = {L"axis_arc_yxj", L"axis_arc_radiusjs"};
const wchar_t* const kValueFields[] = {L"angle", L"radiusjs"};
const wchar_t* const kDefaultValues[] = {L"30", L"3000"};
const wchar_t* const kFirstNumbers[] = {L"A", L"1"};
const wchar_t* const kPickLists[2][2] = {
    {L"30/36/40/45/55/60", L"1/2/3/4/5/6/7/8/9/10"},
    {L"1800/2100/2400/2700/3000/3300/3600/3900/4800/5400/6000/6900", L"1/2/3/4/5/6/7/8/9/10"},
};
// Fields a table's rows may leave empty.
const wchar_t* const kUnusedFields[2][2] = {{L"RadiusJS", L"AxisJJ"}, {L"Angle", L"AxisJJ"}};

const CString kFirst = L"qsaxis";
const CString kLast = L"zzaxis";
const CString kNum = L"num";

bool isUnusedField(int table, const CString& field)
{
    return field.CompareNoCase(kUnusedFields[table][0]) == 0 || field.CompareNoCase(kUnusedFields[table][1]) == 0;
}

void registerWindowClass(const wchar_t* name)
{
    WNDCLASSW wndClass;
    if (GetClassInfoW(AfxGetInstanceHandle(), name, &wndClass))
        return;
    wndClass = WNDCLASSW{};
    wndClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wndClass.lpfnWndProc = DefWindowProcW;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wndClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(5));
    wndClass.lpszClassName = name;
    if (!RegisterClassW(&wndClass))
        AfxThrowResourceException();
}

} // namespace

IMPLEMENT_DYNAMIC(CDlgAxisProperty_Arc, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgAxisProperty_Arc, CAcUiDialog)
    ON_NOTIFY(TCN_SELCHANGE, kTabsCtrl, OnTabChanged)
    ON_NOTIFY(GRIDN_BEFORESETTEXT, kTableCtrl, OnBeforeSetText)
    ON_NOTIFY(GRIDN_AFTERSETTEXT, kTableCtrl, OnAfterSetText)
    ON_MESSAGE(WM_AXISGRID_ROWCHANGED, OnRowChanged)
    ON_MESSAGE(WM_AXISPAGE_RENUMBER, OnRenumber)
    ON_BN_CLICKED(kAutoNumber, OnNumberingChanged)
    ON_BN_CLICKED(kAscending, OnNumberingChanged)
    ON_BN_CLICKED(kDescending, OnNumberingChanged)
    ON_BN_CLICKED(kChangeCorner, OnChangeInsertCorner)
    ON_BN_CLICKED(kAngleShown, RefreshPreviewArc)
    ON_BN_CLICKED(kDepthShown, RefreshPreviewArc)
    ON_BN_CLICKED(kLabelsAtStart, RefreshPreviewArc)
    ON_BN_CLICKED(kLabelsAtEnd, RefreshPreviewArc)
    ON_BN_CLICKED(kEndOnX, RefreshPreviewArc)
    ON_BN_CLICKED(kEndOnY, RefreshPreviewArc)
    ON_BN_CLICKED(kRotateByAngle, RefreshPreviewArc)
    ON_EN_CHANGE(kStartRadius, RefreshPreviewArc)
    ON_EN_CHANGE(kRotateAngle, RefreshPreviewArc)
    ON_BN_CLICKED(kClear, OnClear)
    ON_BN_CLICKED(kMeasure, OnMeasure)
    ON_BN_CLICKED(kSaveToFile, OnSaveToFile)
    ON_BN_CLICKED(kImportFile, OnImportFile)
    ON_BN_CLICKED(kSelectStored, OnSelectStoredAxis)
    ON_BN_CLICKED(kApplyFloors, OnApplyFloors)
    ON_BN_CLICKED(kPreview, RefreshPreviewArc)
    ON_BN_CLICKED(kOk, OnOK)
END_MESSAGE_MAP()

CDlgAxisProperty_Arc::CDlgAxisProperty_Arc(CWnd* parent) : CAcUiDialog(IDD_AXIS_ARC_PAGE, parent)
{
    RegisterAxisResources();
    registerWindowClass(L"CGridCtrl");
    registerWindowClass(L"CVectorView");
}

CDlgAxisProperty_Arc::~CDlgAxisProperty_Arc()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CDlgAxisProperty_Arc::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kAscending, m_ascendingRadio);
    DDX_Control(dx, kDescending, m_descendingRadio);
    DDX_Control(dx, kTabsCtrl, m_tabs);
    DDX_Text(dx, kStartRadius, m_strStartRadius);
    DDX_Text(dx, kRotateAngle, m_strRotateAngle);
    DDX_Check(dx, kAutoNumber, m_nAutoNumber);
    DDX_Check(dx, kDepthShown, m_nDepthShown);
    DDX_Check(dx, kAngleShown, m_nAngleShown);
    DDX_Check(dx, kEndOnX, m_nEndOnX);
    DDX_Check(dx, kEndOnY, m_nEndOnY);
    DDX_Check(dx, kRotateByAngle, m_nRotateByAngle);
    DDX_Check(dx, kLabelsAtStart, m_nLabelsAtStart);
    DDX_Check(dx, kLabelsAtEnd, m_nLabelsAtEnd);
    DDX_Control(dx, kPreviewCtrl, m_preview);
    DDX_Control(dx, kTableCtrl, m_table);
    DDX_Check(dx, kAscending, m_nAscending);
}

BOOL CDlgAxisProperty_Arc::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    m_tabs.InsertItem(kAngleTable, kTabTexts[kAngleTable]);
    m_tabs.InsertItem(kDepthTable, kTabTexts[kDepthTable]);

    m_nCurrentTable = kAngleTable;
    LoadTableFace(kAngleTable);
    m_table.SetAlwaysSelected(1);
    if (m_pBoundRows == nullptr) {
        m_pBoundRows = std::make_unique<CDataSet_Axis>();
        m_pBoundRows->InitFieldStr();
    } else {
        m_pBoundRows->Reset();
    }
    for (int table : {kAngleTable, kDepthTable}) {
        CDataSet_Axis rows;
        rows.InitFieldStr();
        const int row = rows.InsertRow(0);
        rows.SetAsString(L"xh", row, L"1");
        rows.SetAsString(kValueFields[table], row, kDefaultValues[table]);
        rows.SetAsString(kNum, row, L"1");
        rows.SetAsString(kFirst, row, kFirstNumbers[table]);
        rows.SetAsString(kLast, row, CAxisNum().StepNumber(kFirstNumbers[table], 1));
        rows.SaveDataSetXMLBuf(m_strTableXml[table]);
    }
    BindShownRows();
    m_table.SetRow(0);
    m_table.SetFocus();

    m_pView = std::make_unique<CAxisView>(&m_preview);
    CRect previewRect;
    m_preview.GetWindowRect(&previewRect);
    CVectorViewCoordTran* tran = m_preview.GetVectorViewCoordTran();
    tran->SetOriginX(tran->GetOriginX() - 20.0);
    tran->SetOriginY(tran->GetOriginY() + previewRect.Height() - 20.0);

    m_strCellPatterns[0] = L"[1-9]\\d*";
    m_strCellPatterns[1] = L"[1-9]\\d*(\\.\\d+)?";
    m_strCellPatterns[2] = L"[1-9]\\d*";
    m_strCellPatterns[3] = L"[A-Z]\\d*|[1-9]\\d*|[A-Z][A-Z]";
    m_strCellPatterns[4] = L"[A-Z]\\d*|[1-9]\\d*|[A-Z][A-Z]";

    m_ascendingRadio.SetCheck(1);
    m_descendingRadio.SetCheck(0);
    m_nOriginAt = 0;
    RefreshPreviewArc();
    return TRUE;
}

BOOL CDlgAxisProperty_Arc::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        if (msg->wParam == VK_RETURN)
            msg->wParam = VK_TAB;
        else if (msg->wParam == VK_ESCAPE)
            return TRUE;
    }
    return CAdUiBaseDialog::PreTranslateMessage(msg);
}

void CDlgAxisProperty_Arc::LoadTableFace(int table)
{
    m_table.LoadGridStyleXml(CGridFaceManager::Instance()->GetGridFace(kFaces[table]));
    m_table.SetFixedCount(1);
    m_table.SetAllowEdit(1);
}

void CDlgAxisProperty_Arc::SetPickLists(int table)
{
    for (int column : {1, 2}) {
        CGridColumn* gridColumn = m_table.GetColumn(column);
        if (gridColumn == nullptr)
            continue;
        gridColumn->SetEditStyle(CGridColumn::kEditPickList);
        CStringArray items;
        qvcommon::Split(kPickLists[table][column - 1], L"/", items);
        gridColumn->SetPickList(items);
    }
}

void CDlgAxisProperty_Arc::LoadRows(const CString& text, CDataSet_Axis& rows)
{
    if (rows.GetFieldCount() == 0)
        rows.InitFieldStr();
    rows.LoadDataSetXMLBuf(text, 0);
}

void CDlgAxisProperty_Arc::BindShownRows()
{
    m_pBoundRows->Reset();
    LoadRows(m_strTableXml[m_nCurrentTable], *m_pBoundRows);
    m_nStoredRows = m_pBoundRows->GetRowCount();
    m_table.SetDataSet(m_pBoundRows.get());
    SetPickLists(m_nCurrentTable);
}

void CDlgAxisProperty_Arc::StoreShownTable()
{
    if (m_pBoundRows == nullptr)
        return;
    m_pBoundRows->SaveDataSetXMLBuf(m_strTableXml[m_nCurrentTable]);
    m_nStoredRows = m_pBoundRows->GetRowCount();
}

void CDlgAxisProperty_Arc::NumberRows()
{
    for (int row = 1; row <= m_pBoundRows->GetRowCount(); ++row) {
        CString number;
        number.Format(L"%d", row);
        m_pBoundRows->SetAsString(L"xh", row, number);
    }
}

const wchar_t* CDlgAxisProperty_Arc::ValueField() const { return kValueFields[m_nCurrentTable]; }

LRESULT CDlgAxisProperty_Arc::SendToFrame(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(::GetParent(m_hWnd), message, wParam, lParam);
}

int CDlgAxisProperty_Arc::ReadSpanCount(const CString& text)
{
    const wchar_t* digits = text.GetString();
    while (*digits == L' ')
        ++digits;
    if (*digits == L'+')
        ++digits;
    int count = 0;
    bool any = false;
    for (; *digits >= L'0' && *digits <= L'9'; ++digits) {
        any = true;
        count = count * 10 + (*digits - L'0');
        if (count > kMaxSpans)
            return 0;
    }
    return any && count >= 1 ? count : 0;
}

void CDlgAxisProperty_Arc::OnTabChanged(NMHDR*, LRESULT* result)
{
    m_table.SetEditing(0);
    m_table.CancelEdit();
    StoreShownTable();
    m_nCurrentTable = m_tabs.GetCurSel() == kDepthTable ? kDepthTable : kAngleTable;
    LoadTableFace(m_nCurrentTable);
    BindShownRows();
    if (m_nAutoNumber)
        RenumberAxisIdsArc();
    m_table.Invalidate();
    *result = 0;
    RefreshPreviewArc();
    m_table.SetRow(0);
    m_table.SetFocus();
}

void CDlgAxisProperty_Arc::BuildArcRecord(CAxisXML_Arc& definition)
{
    definition.SetRotateAngle(static_cast<float>(_wtof(m_strRotateAngle.GetString())));
    definition.SetOriginAt(m_nOriginAt);
    definition.SetAutoZH((m_nAutoNumber ? 4 : 0) + (m_ascendingRadio.GetCheck() ? 2 : 0) +
                         (m_descendingRadio.GetCheck() ? 1 : 0));
    StoreShownTable();
    definition.SetMinRadius(static_cast<float>(_wtof(m_strStartRadius.GetString())));
    definition.SetAlignStyle(m_nRotateByAngle == 1 ? 0 : m_nEndOnX == 1 ? 1 : 2);
    definition.SetJSBZAt(m_nLabelsAtStart == 1 ? 0 : 1);
    definition.SetYXJXML(m_strTableXml[kAngleTable]);
    definition.SetRadiusJSXML(m_strTableXml[kDepthTable]);
    definition.SetYXJShow(m_nAngleShown);
    definition.SetRadiusJSShow(m_nDepthShown);
}

void CDlgAxisProperty_Arc::LoadArcRecord(const CString& text)
{
    CAxisXML_Arc definition;
    definition.LoadFromXML(text);
    m_strRotateAngle.Format(L"%.2f", static_cast<double>(definition.GetRotateAngle()));
    m_nOriginAt = definition.GetOriginAt();
    const int autoZH = definition.GetAutoZH();
    m_nAutoNumber = (autoZH & 4) != 0 ? 1 : 0;
    m_nAscending = (autoZH & 2) != 0 ? 1 : 0;
    m_ascendingRadio.SetCheck(m_nAscending);
    m_descendingRadio.SetCheck(1 - m_nAscending);
    m_strStartRadius.Format(L"%.3f", static_cast<double>(definition.GetMinRadius()));
    const int align = definition.GetAlignStyle();
    m_nRotateByAngle = align == 0 ? 1 : 0;
    m_nEndOnX = align == 1 ? 1 : 0;
    m_nEndOnY = align != 0 && align != 1 ? 1 : 0;
    m_nLabelsAtStart = definition.GetJSBZAt() != 0 ? 0 : 1;
    m_nLabelsAtEnd = 1 - m_nLabelsAtStart;
    m_strTableXml[kAngleTable] = definition.GetYXJXML();
    m_strTableXml[kDepthTable] = definition.GetRadiusJSXML();
    m_nAngleShown = definition.IsYXJShow();
    m_nDepthShown = definition.IsRadiusJSShow();
    if (m_pBoundRows == nullptr)
        return;
    BindShownRows();
    UpdateData(FALSE);
}

void CDlgAxisProperty_Arc::RefreshPreviewArc()
{
    if (m_hWnd == nullptr || m_pBoundRows == nullptr)
        return;
    UpdateData(TRUE);
    NumberRows();
    RenumberAxisIdsArc();
    StoreShownTable();
    CString text;
    const int valid = ValidateArcPage(text);
    const HWND window = m_hWnd;
    SendToFrame(WM_AXISPAGE_HINT, 0, reinterpret_cast<LPARAM>(&text));
    if (!valid || !::IsWindow(window))
        return;
    m_axisXml.Reset();
    BuildArcRecord(m_axisXml);
    DrawPreview();
    m_table.Invalidate();
}

void CDlgAxisProperty_Arc::DrawPreview()
{
    m_preview.GetDocument()->Reset();
    m_pView->SetCurrentTable(m_nCurrentTable);
    m_pView->DrawArcGridPreview(&m_axisXml);
}

void CDlgAxisProperty_Arc::OnNumberingChanged()
{
    UpdateData(TRUE);
    if (m_nAutoNumber)
        RenumberAxisIdsArc();
    m_table.Invalidate();
    RefreshPreviewArc();
}

void CDlgAxisProperty_Arc::OnChangeInsertCorner()
{
    m_nOriginAt = (m_nOriginAt + 1) % 5;
    RefreshPreviewArc();
}

void CDlgAxisProperty_Arc::OnClear()
{
    if (m_pBoundRows == nullptr)
        return;
    m_pBoundRows->Reset();
    m_table.SetRowCount(1);
    m_table.Invalidate();
    StoreShownTable();
    if (m_nAutoNumber)
        RenumberAxisIdsArc();
    UpdateData(TRUE);
    NumberRows();
    RenumberAxisIdsArc();
    m_axisXml.Reset();
    BuildArcRecord(m_axisXml);
    DrawPreview();
}

void CDlgAxisProperty_Arc::OnOK()
{
    UpdateData(TRUE);
    m_table.SetEditing(0);
    m_table.CancelEdit();
    StoreShownTable();
    CString text;
    if (!ValidateArcPage(text)) {
        UIFunction::QVMessageBox(text, L"", MB_ICONWARNING);
        return;
    }
    BuildArcRecord(m_axisXml);
    const HWND parent = ::GetParent(m_hWnd);
    CAcUiDialog::OnOK();
    ::SendMessageW(parent, WM_AXISPAGE_OK, 0, 0);
}

void CDlgAxisProperty_Arc::OnCancel()
{
    const HWND parent = ::GetParent(m_hWnd);
    CAcUiDialog::OnCancel();
    ::SendMessageW(parent, WM_AXISPAGE_CANCEL, 0, 0);
}

void CDlgAxisProperty_Arc::OnImportFile()
{
    SendToFrame(WM_AXISPAGE_IMPORTFILE);
    RefreshPreviewArc();
}

void CDlgAxisProperty_Arc::OnSelectStoredAxis()
{
    SendToFrame(WM_AXISPAGE_SELECTAXIS);
    RefreshPreviewArc();
}

void CDlgAxisProperty_Arc::OnApplyFloors() { SendToFrame(WM_AXISPAGE_APPLYFLOORS); }

LRESULT CDlgAxisProperty_Arc::OnRenumber(WPARAM, LPARAM)
{
    RenumberAxisIdsArc();
    return 0;
}

// Rows, numbering and validation.

void CDlgAxisProperty_Arc::StepRowForward(int row)
{
    CAxisNum numbers;
    CString number = m_pBoundRows->GetAsString(kLast, row);
    m_pBoundRows->SetAsString(kFirst, row, number);
    const int spans = ReadSpanCount(m_pBoundRows->GetAsString(kNum, row));
    for (int i = 0; i < spans && !number.IsEmpty(); ++i)
        number = numbers.StepNumber(number, 1);
    m_pBoundRows->SetAsString(kLast, row, number);
}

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
            StepRowForward(row);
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

int CDlgAxisProperty_Arc::IsCellValueValid(int column, const CString& text)
{
    if (text.IsEmpty())
        return 1;
    if (column >= 0 && column <= 2) {
        const CString& pattern = m_strCellPatterns[column];
        if (!pattern.IsEmpty() && !CQvRegex::checkValue(pattern, text, 0))
            return 0;
        return column != 2 || ReadSpanCount(text) != 0 ? 1 : 0;
    }
    return CAxisNum().GetKind(text) != CAxisNum::kNoKind ? 1 : 0;
}

void CDlgAxisProperty_Arc::OnBeforeSetText(NMHDR* header, LRESULT* result)
{
    auto* record = reinterpret_cast<GRIDNOTIFY*>(header);
    *result = 0;
    UpdateData(TRUE);
    const int c = record->column;
    const int r = record->row;
    if (!IsCellValueValid(c, record->text)) {
        CString message;
        message.Format(L"%d行%d列：%s不符合格式", r + 1, c, record->text.GetString());
        UIFunction::QVMessageBox(message, L"", MB_ICONWARNING);
        *result = kRefuseCellText;
        return;
    }
    const CGridColumn* column = m_table.GetColumn(c);
    if (r + 1 >= m_table.GetRowCount() || column == nullptr || m_pBoundRows == nullptr ||
        r + 1 > m_pBoundRows->GetRowCount())
        return;
    CDataSet_Axis& rows = *m_pBoundRows;
    const int row = r + 1;
    const CString caption = column->GetCaption();
    const CString text = record->text;
    if (caption.CompareNoCase(kFirst) == 0) {
        rows.SetAsString(kFirst, row, text);
        if (r >= 1)
            rows.SetAsString(kLast, row - 1, text);
        if (m_nAutoNumber)
            RenumberAxisIdsArc();
        *result = kRefuseCellText;
    } else if (caption.CompareNoCase(kLast) == 0) {
        rows.SetAsString(kLast, row, text);
        if (row < rows.GetRowCount())
            rows.SetAsString(kFirst, row + 1, text);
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
        const int spans = ReadSpanCount(rows.GetAsString(kNum, row));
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
            if (ReadSpanCount(rows.GetAsString(kNum, row)) == 0) {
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
        total += _wtof(rows.GetAsString(L"angle", row).GetString()) * ReadSpanCount(rows.GetAsString(kNum, row));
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
        if (ReadSpanCount(rows.GetAsString(kNum, row)) >= 2 && CAxisNum().StepNumber(first, m_nAscending) == last) {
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

// Measuring and saving.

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
    const double measured = table == kDepthTable
                                ? qvcommon::GetNear(value)
                                : qvcommon::GetNear(value / std::numbers::pi * 180.0, 1);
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
    const CString folder = CConnectManager::Instance()->GetFileDir(0);
    CFileDialog dialog(FALSE, L".axis", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       L"轴网文件(*.axis)|*.axis||", this);
    dialog.m_ofn.lpstrTitle = L"保存轴网";
    dialog.m_ofn.lpstrInitialDir = folder.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    CString path = dialog.GetPathName();
    if (path.IsEmpty())
        return;
    if (dialog.GetFileName().Find(L'.') == -1)
        path += L".axis";
    CString text;
    definition.SaveToXML(text);
    CAxisXMLFile::Write(path, text);
}
