// The arc page itself: its controls and tables, the exchange between the
// controls and the definition, and the preview.

#include "ui/DlgAxisProperty_Arc.h"

#include "ui/AxisDialogKeys.h"
#include "ui/AxisMessages.h"
#include "ui/AxisPageSupport.h"
#include "ui/AxisResources.h"

#include "grid/AxisNum.h"

#include "base/QvCommon.h"
#include "logicdata/GridFaceManager.h"
#include "logicdata/UIFunction.h"

#include "mfc/DataExchange.h"
#include "win/Crt.h"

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

const wchar_t* const kFaces[] = {L"axis_arc_yxj", L"axis_arc_radiusjs"};
const wchar_t* const kPickLists[2][2] = {
    {L"30/36/40/45/55/60", L"1/2/3/4/5/6/7/8/9/10"},
    {L"1800/2100/2400/2700/3000/3300/3600/3900/4800/5400/6000/6900", L"1/2/3/4/5/6/7/8/9/10"},
};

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
    RegisterAxisPageClasses();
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

    m_ascendingRadio.SetCheck(1);
    m_descendingRadio.SetCheck(0);
    m_nOriginAt = 0;
    RefreshPreviewArc();
    return TRUE;
}

BOOL CDlgAxisProperty_Arc::PreTranslateMessage(MSG* msg)
{
    if (TranslateAxisDialogKey(msg))
        return TRUE;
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
