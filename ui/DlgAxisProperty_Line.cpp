#include "ui/DlgAxisProperty_Line.h"

#include "ui/AxisDialogKeys.h"
#include "ui/AxisMessages.h"
#include "ui/AxisPageSupport.h"
#include "ui/AxisResources.h"

#include "base/QvCommon.h"
#include "logicdata/GridFaceManager.h"
#include "logicdata/UIFunction.h"

#include "mfc/DataExchange.h"
#include "mfc/Menu.h"
#include "win/Crt.h"

namespace {

constexpr int kTabs = 230;
constexpr int kAutoNumber = 231;
constexpr int kAxisAngle = 232;
constexpr int kXKJShow = 233;
constexpr int kSKJShow = 234;
constexpr int kZJSShow = 235;
constexpr int kYJSShow = 236;
constexpr int kRotateAngle = 237;
constexpr int kAscending = 240;
constexpr int kDescending = 241;

const wchar_t* const kSideNames[] = {L"下开间", L"左进深", L"上开间", L"右进深"};

// The default row of a side, as a dataset text.
CString DefaultSideText(const wchar_t* first, const wchar_t* last)
{
    CDataSet_Axis rows;
    rows.InitFieldStr();
    const int row = rows.InsertRow(0);
    rows.SetAsString(L"xh", row, L"1");
    rows.SetAsString(L"axisjj", row, L"3000");
    rows.SetAsString(L"num", row, L"1");
    rows.SetAsString(L"qsaxis", row, first);
    rows.SetAsString(L"zzaxis", row, last);
    CString text;
    rows.SaveDataSetXMLBuf(text);
    return text;
}

} // namespace

IMPLEMENT_DYNAMIC(CDlgAxisProperty_Line, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgAxisProperty_Line, CAcUiDialog)
ON_NOTIFY(NM_RCLICK, kTabs, OnTabRightClick)
ON_NOTIFY(NM_RCLICK, IDC_AXIS_TABLE, OnTableRightClick)
ON_NOTIFY(TCN_SELCHANGE, kTabs, OnTabChanged)
ON_NOTIFY(GRIDN_BEFORESETTEXT, IDC_AXIS_TABLE, OnBeforeSetText)
ON_NOTIFY(GRIDN_AFTERSETTEXT, IDC_AXIS_TABLE, OnAfterSetText)
ON_MESSAGE(WM_AXISGRID_ROWCHANGED, OnRowChanged)
ON_MESSAGE(WM_AXISPAGE_RENUMBER, OnRenumber)
ON_BN_CLICKED(kAutoNumber, OnNumberingChanged)
ON_BN_CLICKED(kAscending, OnNumberingChanged)
ON_BN_CLICKED(kDescending, OnNumberingChanged)
ON_BN_CLICKED(242, OnChangeOrigin)
ON_BN_CLICKED(kXKJShow, RefreshPreview)
ON_BN_CLICKED(kSKJShow, RefreshPreview)
ON_BN_CLICKED(kZJSShow, RefreshPreview)
ON_BN_CLICKED(kYJSShow, RefreshPreview)
ON_EN_CHANGE(kAxisAngle, RefreshPreview)
ON_EN_CHANGE(kRotateAngle, RefreshPreview)
ON_BN_CLICKED(253, OnCopyOppositeSide)
ON_BN_CLICKED(212, OnClear)
ON_BN_CLICKED(214, OnMeasure)
ON_BN_CLICKED(238, OnSaveFile)
ON_BN_CLICKED(239, OnImportFile)
ON_BN_CLICKED(258, OnSelectStored)
ON_BN_CLICKED(215, OnApplyFloors)
ON_BN_CLICKED(262, RefreshPreview)
ON_BN_CLICKED(264, OnOK)
ON_BN_CLICKED(254, OnNothing)
END_MESSAGE_MAP()

CDlgAxisProperty_Line::CDlgAxisProperty_Line(CWnd* parent) : CAcUiDialog(IDD_AXIS_LINE_PAGE, parent)
{
    RegisterAxisResources();
    RegisterAxisPageClasses();
}

CDlgAxisProperty_Line::~CDlgAxisProperty_Line() = default;

void CDlgAxisProperty_Line::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kAscending, m_ascendingRadio);
    DDX_Control(dx, kDescending, m_descendingRadio);
    DDX_Control(dx, kTabs, m_tabs);
    DDX_Text(dx, kAxisAngle, m_strAxisAngle);
    DDX_Text(dx, kRotateAngle, m_strRotateAngle);
    DDX_Check(dx, kSKJShow, m_bSKJShow);
    DDX_Check(dx, kXKJShow, m_bXKJShow);
    DDX_Check(dx, kYJSShow, m_bYJSShow);
    DDX_Check(dx, kZJSShow, m_bZJSShow);
    DDX_Check(dx, kAscending, m_bAscending);
    DDX_Check(dx, kAutoNumber, m_bAutoNumber);
    DDX_Control(dx, IDC_AXIS_PREVIEW, m_preview);
    DDX_Control(dx, IDC_AXIS_TABLE, m_table);
}

BOOL CDlgAxisProperty_Line::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    for (int side = 0; side < kSideCount; ++side)
        m_tabs.InsertItem(side, kSideNames[side]);
    SetUpTable();
    m_pView = std::make_unique<CAxisView>(&m_preview);
    CVectorViewCoordTran* origin = m_preview.GetVectorViewCoordTran();
    CRect place;
    m_preview.GetWindowRect(&place);
    origin->SetOriginX(origin->GetOriginX() - 20.0);
    origin->SetOriginY(origin->GetOriginY() + (place.bottom - place.top) - 20.0);
    m_ascendingRadio.SetCheck(BST_CHECKED);
    m_nOriginAt = 0;
    RefreshPreview();
    m_table.SetFocus();
    return TRUE;
}

void CDlgAxisProperty_Line::SetUpTable()
{
    m_table.LoadGridStyleXml(CGridFaceManager::Instance()->GetGridFace(L"axis"));
    m_table.SetFixedCount(1);
    m_table.SetAllowEdit(1);
    m_table.SetAlwaysSelected(1);
    const struct {
        int column;
        const wchar_t* items;
    } lists[] = {{1, L"1800/2100/2400/2700/3000/3300/3600/3900/4800/5400/6000/6900"}, {2, L"1/2/3/4/5/6/7/8/9/10"}};
    for (const auto& list : lists) {
        if (CGridColumn* column = m_table.GetColumn(list.column)) {
            column->SetEditStyle(CGridColumn::kEditPickList);
            CStringArray items;
            qvcommon::Split(list.items, L"/", items);
            column->SetPickList(items);
        }
    }
    if (m_pRows)
        m_pRows->Reset();
    else {
        m_pRows = std::make_unique<CDataSet_Axis>();
        m_pRows->InitFieldStr();
    }
    for (CString& text : m_sideTexts)
        text.Empty();
    m_sideTexts[0] = DefaultSideText(L"1", L"2");
    m_sideTexts[1] = DefaultSideText(L"A", L"B");
    BindSide(0);
    m_table.SetFocus();
}

BOOL CDlgAxisProperty_Line::PreTranslateMessage(MSG* msg)
{
    if (TranslateAxisDialogKey(msg))
        return TRUE;
    return CAdUiBaseDialog::PreTranslateMessage(msg);
}

void CDlgAxisProperty_Line::LoadSide(int side, CDataSet_Axis& rows) const
{
    rows.InitFieldStr();
    rows.LoadDataSetXMLBuf(m_sideTexts[side], 0);
}

void CDlgAxisProperty_Line::BindSide(int side)
{
    if (!m_pRows)
        return; // no window yet: the side is bound at set-up
    m_pRows->Reset();
    m_pRows->LoadDataSetXMLBuf(m_sideTexts[side], 0);
    m_table.SetDataSet(m_pRows.get());
    m_table.SetRow(0);
}

void CDlgAxisProperty_Line::StoreShownSide()
{
    if (m_pRows)
        m_pRows->SaveDataSetXMLBuf(m_sideTexts[m_nCurrentSide]);
}

void CDlgAxisProperty_Line::NumberRows()
{
    for (int row = 1; row <= m_pRows->GetRowCount(); ++row) {
        CString number;
        number.Format(L"%d", row);
        m_pRows->SetAsString(L"xh", row, number);
    }
}

int CDlgAxisProperty_Line::IsAscending() const { return m_ascendingRadio.GetCheck() == BST_CHECKED ? 1 : 0; }

void CDlgAxisProperty_Line::OnTabRightClick(NMHDR*, LRESULT* result) { *result = 0; }

void CDlgAxisProperty_Line::OnTableRightClick(NMHDR*, LRESULT* result)
{
    CMenu menu;
    if (menu.LoadMenu(IDR_AXIS_TABLE_MENU)) {
        POINT cursor = {0, 0};
        GetCursorPos(&cursor);
        if (CMenu* popup = menu.GetSubMenu(0))
            popup->TrackPopupMenu(TPM_LEFTBUTTON, cursor.x, cursor.y, this);
    }
    *result = 0;
}

void CDlgAxisProperty_Line::OnTabChanged(NMHDR*, LRESULT* result)
{
    m_table.SetEditing(0);
    m_table.CancelEdit();
    StoreShownSide();
    m_nCurrentSide = m_tabs.GetCurSel();
    BindSide(m_nCurrentSide);
    if (m_bAutoNumber != 0)
        RenumberAxisIds();
    m_table.Invalidate();
    *result = 0;
    RefreshPreview();
    m_table.SetFocus();
}

void CDlgAxisProperty_Line::BuildLineRecord(CAxisXML_Line& definition)
{
    definition.SetAxisAngle(static_cast<float>(_wtof(m_strAxisAngle)));
    definition.SetRotateAngle(static_cast<float>(_wtof(m_strRotateAngle)));
    definition.SetOriginAt(m_nOriginAt);
    int autoZH = m_bAutoNumber != 0 ? 4 : 0;
    if (m_descendingRadio.GetCheck() == BST_CHECKED)
        autoZH += 1;
    if (m_ascendingRadio.GetCheck() == BST_CHECKED)
        autoZH += 2;
    definition.SetAutoZH(autoZH);
    StoreShownSide();
    definition.SetSKJXML(m_sideTexts[2]);
    definition.SetXKJXML(m_sideTexts[0]);
    definition.SetZJSXML(m_sideTexts[1]);
    definition.SetYJSXML(m_sideTexts[3]);
    definition.SetSKJShow(m_bSKJShow);
    definition.SetXKJShow(m_bXKJShow);
    definition.SetZJSShow(m_bZJSShow);
    definition.SetYJSShow(m_bYJSShow);
}

void CDlgAxisProperty_Line::LoadLineRecord(const CString& text)
{
    CAxisXML_Line definition;
    definition.LoadFromXML(text);
    m_strAxisAngle.Format(L"%.2f", definition.GetAxisAngle());
    m_strRotateAngle.Format(L"%.2f", definition.GetRotateAngle());
    m_nOriginAt = definition.GetOriginAt();
    const int autoZH = definition.GetAutoZH();
    m_bAutoNumber = (autoZH & 4) != 0 ? 1 : 0;
    m_bAscending = (autoZH & 2) != 0 ? 1 : 0;
    m_ascendingRadio.SetCheck(m_bAscending != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_descendingRadio.SetCheck(m_bAscending != 0 ? BST_UNCHECKED : BST_CHECKED);
    m_sideTexts[2] = definition.GetSKJXML();
    m_sideTexts[0] = definition.GetXKJXML();
    m_sideTexts[1] = definition.GetZJSXML();
    m_sideTexts[3] = definition.GetYJSXML();
    m_bSKJShow = definition.IsSKJShow();
    m_bXKJShow = definition.IsXKJShow();
    m_bZJSShow = definition.IsZJSShow();
    m_bYJSShow = definition.IsYJSShow();
    BindSide(m_nCurrentSide);
    UpdateData(FALSE);
}

void CDlgAxisProperty_Line::DrawPreview()
{
    m_preview.GetDocument()->Reset();
    m_pView->SetCurrentTable(m_nCurrentSide);
    m_pView->DrawLineGridPreview(&m_axisXml);
    m_preview.Invalidate();
}

void CDlgAxisProperty_Line::RefreshPreview()
{
    if (m_hWnd == nullptr || !m_pRows)
        return;
    UpdateData(TRUE);
    NumberRows();
    RenumberAxisIds();
    StoreShownSide();
    CString message;
    const int valid = ValidateLinePage(message);
    if (CWnd* frame = GetParent())
        frame->SendMessage(WM_AXISPAGE_HINT, 0, reinterpret_cast<LPARAM>(&message));
    if (valid == 0)
        return;
    m_axisXml.Reset();
    BuildLineRecord(m_axisXml);
    DrawPreview();
    m_table.Invalidate();
}

void CDlgAxisProperty_Line::OnNumberingChanged()
{
    UpdateData(TRUE);
    if (m_bAutoNumber != 0)
        RenumberAxisIds();
    m_table.Invalidate();
    RefreshPreview();
}

void CDlgAxisProperty_Line::OnChangeOrigin()
{
    m_nOriginAt = (m_nOriginAt + 1) % 4;
    RefreshPreview();
}

void CDlgAxisProperty_Line::RebuildFromControls()
{
    UpdateData(TRUE);
    NumberRows();
    RenumberAxisIds();
    m_axisXml.Reset();
    BuildLineRecord(m_axisXml);
}

void CDlgAxisProperty_Line::OnClear()
{
    m_pRows->Reset();
    m_table.SetRowCount(1);
    m_table.Invalidate();
    StoreShownSide();
    if (m_bAutoNumber != 0)
        RenumberAxisIds();
    RebuildFromControls();
    DrawPreview();
}

void CDlgAxisProperty_Line::OnCopyOppositeSide()
{
    m_nCurrentSide = m_tabs.GetCurSel();
    const int source = Opposite(m_nCurrentSide);
    CDataSet_Axis rows;
    LoadSide(source, rows);
    if (rows.GetRowCount() == 0)
        return;
    m_pRows->Reset();
    m_pRows->LoadDataSetXMLBuf(m_sideTexts[source], 0);
    m_table.SetDataSet(m_pRows.get());
    m_table.Invalidate();
}

void CDlgAxisProperty_Line::OnImportFile()
{
    if (CWnd* frame = GetParent())
        frame->SendMessage(WM_AXISPAGE_IMPORTFILE);
    RefreshPreview();
}

void CDlgAxisProperty_Line::OnSelectStored()
{
    if (CWnd* frame = GetParent())
        frame->SendMessage(WM_AXISPAGE_SELECTAXIS);
    RefreshPreview();
}

void CDlgAxisProperty_Line::OnApplyFloors()
{
    if (CWnd* frame = GetParent())
        frame->SendMessage(WM_AXISPAGE_APPLYFLOORS);
}

void CDlgAxisProperty_Line::OnOK()
{
    UpdateData(TRUE);
    m_table.SetEditing(0);
    m_table.CancelEdit();
    StoreShownSide();
    CString message;
    if (ValidateLinePage(message) == 0) {
        UIFunction::QVMessageBox(message, L"", 0);
        return;
    }
    BuildLineRecord(m_axisXml);
    CAcUiDialog::OnOK();
    if (CWnd* frame = GetParent())
        frame->SendMessage(WM_AXISPAGE_OK);
}

void CDlgAxisProperty_Line::OnCancel()
{
    CAcUiDialog::OnCancel();
    if (CWnd* frame = GetParent())
        frame->SendMessage(WM_AXISPAGE_CANCEL);
}

LRESULT CDlgAxisProperty_Line::OnRenumber(WPARAM, LPARAM)
{
    RenumberAxisIds();
    return 0;
}
