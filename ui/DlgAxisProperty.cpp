#include "ui/DlgAxisProperty.h"

#include "ui/AxisDialogKeys.h"
#include "ui/AxisMessages.h"
#include "ui/AxisResourceScope.h"
#include "ui/AxisResources.h"
#include "ui/DlgAxisSelect.h"

#include "shell/CmdsAxisCommands.h"

#include "grid/AxisXMLFile.h"
#include "grid/ResbufHolder.h"

#include "arxbase/QvFunCad.h"
#include "cadbase/GeBorder.h"
#include "dataset/NDataModelDataSet.h"
#include "kernel/GeLineOpr.h"
#include "logicdata/UIFunction.h"
#include "project/AccessProject_AxisTable.h"
#include "project/Project_AxisTable.h"
#include "project/WQComponentManager.h"
#include "vemo/HighLightManager.h"
#include "vemo/QvFunUser.h"
#include "wqui/WQ_UIFunction.h"

#include "arx/AdsTypes.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdInput.h"
#include "mfc/DataExchange.h"
#include "mfc/FileDialog.h"

#include <cmath>
#include <memory>

namespace {

constexpr int kHintLine = 265;
constexpr int kPageArea = 252;
constexpr int kLineRadio = 250;
constexpr int kArcRadio = 251;
constexpr UINT kExclamation = 48;
constexpr double kPi = 3.14159265358979323846;

AcDbObjectIdArray OneId(AcDbObjectId id)
{
    AcDbObjectIdArray ids;
    ids.append(id);
    return ids;
}

// The outline of a straight entity picked with the prompt; false when the
// user cancelled. Arcs are refused with a message and asked again.
bool AskStraightOutline(const resbuf* filter, const CString& prompt, CGeBorder& outline)
{
    for (;;) {
        AcDbObjectIdArray ids;
        const int status = QvFun::user::SelectEnt(filter, ids, prompt, true);
        if (status == RTCAN)
            return false;
        if (status != RTNORM || ids.isEmpty())
            continue;
        outline = CGeLineOpr::Instance()->CreateBorder(ids[0]);
        if (!outline.IsArc())
            return true;
        UIFunction::QVMessageBox(L"不能选择有弧线段,请继续!", L"", MB_OK);
    }
}

} // namespace

IMPLEMENT_DYNAMIC(CDlgAxisProperty, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgAxisProperty, CAcUiDialog)
ON_BN_CLICKED(kLineRadio, OnLineRadio)
ON_BN_CLICKED(kArcRadio, OnArcRadio)
ON_WM_CTLCOLOR()
ON_MESSAGE(WM_AXISPAGE_OK, OnAxisPageOk)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnKeepFocus)
ON_MESSAGE(WM_AXISPAGE_CANCEL, OnAxisPageCancel)
ON_MESSAGE(WM_AXISPAGE_IMPORTFILE, OnImportAxisFile)
ON_MESSAGE(WM_AXISPAGE_SELECTAXIS, OnSelectStoredAxis)
ON_MESSAGE(WM_AXISPAGE_MEASURE, OnMeasure)
ON_MESSAGE(WM_AXISFRAME_INITCHECK, OnInitCheck)
ON_MESSAGE(WM_AXISPAGE_HINT, OnHint)
ON_MESSAGE(WM_AXISPAGE_APPLYFLOORS, OnApplyFloors)
END_MESSAGE_MAP()

CDlgAxisProperty::CDlgAxisProperty(CWnd* parent) : CAcUiDialog(IDD_AXIS_FRAME, parent) { RegisterAxisResources(); }

CDlgAxisProperty::~CDlgAxisProperty()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CDlgAxisProperty::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kHintLine, m_hintLine);
    DDX_Control(dx, kPageArea, m_pageArea);
    DDX_Control(dx, kLineRadio, m_lineRadio);
    DDX_Check(dx, kLineRadio, m_bLine);
    DDX_Check(dx, kArcRadio, m_bArc);
}

BOOL CDlgAxisProperty::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    {
        CAxisResourceScope resources;
        m_linePage.Create(IDD_AXIS_LINE_PAGE, this);
        m_linePage.ModifyStyle(0, WS_CHILD);
        m_arcPage.Create(IDD_AXIS_ARC_PAGE, this);
        m_arcPage.ModifyStyle(0, WS_CHILD);
        ShowLinePage();
        PostMessage(WM_AXISFRAME_INITCHECK);
    }
    return TRUE;
}

CRect CDlgAxisProperty::GetPageRect() const
{
    CRect frame;
    CRect area;
    GetWindowRect(&frame);
    m_pageArea.GetWindowRect(&area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const int left = area.left - frame.left - 10;
    const int top = area.top - frame.top - 30;
    return CRect(left, top, left + width, top + height);
}

void CDlgAxisProperty::ShowPage(CDialog& shown, CDialog& hidden, const CString& hint)
{
    m_hintLine.SetWindowText(hint);
    UpdateData(FALSE);
    const CRect place = GetPageRect();
    shown.MoveWindow(&place, TRUE);
    shown.ShowWindow(SW_SHOWNORMAL);
    hidden.ShowWindow(SW_HIDE);
    if (CWnd* table = shown.GetDlgItem(IDC_AXIS_TABLE))
        table->SetFocus();
}

void CDlgAxisProperty::ShowLinePage()
{
    m_bLine = 1;
    m_bArc = 0;
    ShowPage(m_linePage, m_arcPage, m_strLineHint);
}

void CDlgAxisProperty::ShowArcPage()
{
    m_bLine = 0;
    m_bArc = 1;
    ShowPage(m_arcPage, m_linePage, m_strArcHint);
}

LRESULT CDlgAxisProperty::OnInitCheck(WPARAM, LPARAM)
{
    CheckDlgButton(kLineRadio, BST_CHECKED);
    if (CWnd* table = m_linePage.GetDlgItem(IDC_AXIS_TABLE))
        table->SetFocus();
    return 0;
}

LRESULT CDlgAxisProperty::OnHint(WPARAM, LPARAM lParam)
{
    CString hint = lParam != 0 ? *reinterpret_cast<const CString*>(lParam) : CString();
    hint.TrimLeft();
    if (!hint.IsEmpty())
        hint = L"提示:" + hint;
    (m_bLine == 1 ? m_strLineHint : m_strArcHint) = hint;
    m_hintLine.SetWindowText(hint);
    return 0;
}

HBRUSH CDlgAxisProperty::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CAcUiDialog::OnCtlColor(dc, wnd, ctlColor);
    const bool hint = wnd != nullptr && wnd->m_hWnd == m_hintLine.m_hWnd;
    dc->SetTextColor(hint ? RGB(255, 0, 0) : RGB(0, 0, 0));
    return brush;
}

BOOL CDlgAxisProperty::PreTranslateMessage(MSG* msg)
{
    if (TranslateAxisDialogKey(msg))
        return TRUE;
    return CAcUiDialog::PreTranslateMessage(msg);
}

void CDlgAxisProperty::OnOK()
{
    UpdateData(TRUE);
    DestroyWindow();
    CCmdsAxisCommands::Instance()->SetDlgShown(0);
}

void CDlgAxisProperty::OnCancel()
{
    DestroyWindow();
    CCmdsAxisCommands::Instance()->SetDlgShown(0);
}

LRESULT CDlgAxisProperty::OnAxisPageOk(WPARAM, LPARAM)
{
    OnOK();
    StoreAxisInProject();
    const bool locked = acDocManager->lockDocument(curDoc(), AcAp::kWrite) == Acad::eOk;
    CCmdsAxisCommands::Instance()->InsertDesignedGrid();
    if (locked)
        acDocManager->unlockDocument(curDoc());
    return 0;
}

LRESULT CDlgAxisProperty::OnAxisPageCancel(WPARAM, LPARAM)
{
    OnCancel();
    return 0;
}

LRESULT CDlgAxisProperty::OnKeepFocus(WPARAM, LPARAM) { return 1; }

CAxisXML* CDlgAxisProperty::GetActiveAxisXML()
{
    if (m_bArc == 1)
        return m_arcPage.GetArcRecord();
    return m_linePage.GetLineRecord();
}

CArray<int>& CDlgAxisProperty::CopyChosenFloors(CArray<int>& floors) const
{
    for (int i = 0; i < m_chosenFloors.GetSize(); ++i)
        floors.Add(m_chosenFloors[i]);
    return floors;
}

int CDlgAxisProperty::AddFloorIdUnique(const CArray<int>& ids)
{
    for (int i = 0; i < ids.GetSize(); ++i) {
        bool held = false;
        for (int j = 0; j < m_chosenFloors.GetSize() && !held; ++j)
            held = m_chosenFloors[j] == ids[i];
        if (!held)
            m_chosenFloors.Add(ids[i]);
    }
    return m_chosenFloors.GetSize();
}

void CDlgAxisProperty::StoreAxisInProject()
{
    CString text;
    GetActiveAxisXML()->SaveToXML(text);
    CAccessProject_AxisTable table;
    std::unique_ptr<NDataModelDataSet> rows(table.GetDataSet());
    if (!rows)
        return;
    rows->AddSortField(CProject_AxisTable::CFieldInfo::id, 1);
    rows->Sort();
    const int count = rows->GetRowCount();
    const int id = count == 0 ? 1 : rows->GetAsInteger(CProject_AxisTable::CFieldInfo::id, count) + 1;
    const int row = rows->InsertRow(0);
    CString name;
    name.Format(L"轴网%d", id);
    rows->SetAsInteger(CProject_AxisTable::CFieldInfo::id, row, id);
    rows->SetAsString(CProject_AxisTable::CFieldInfo::name, row, name);
    rows->SetAsString(CProject_AxisTable::CFieldInfo::axisxml, row, text);
    table.SaveDataSet(rows.get());
}

bool CDlgAxisProperty::HasAxisTypeRow(const CString& text)
{
    CAxisXML::CDataSet_AxisXML doc;
    doc.InitFieldStr();
    doc.LoadDataSetXMLBuf(text, 0);
    for (int row = 1; row <= doc.GetRowCount(); ++row) {
        if (doc.GetAsString(L"name", row, 0, 0).CompareNoCase(L"AxisType") == 0)
            return true;
    }
    return false;
}

void CDlgAxisProperty::LoadAxisText(const CString& text)
{
    if (text.IsEmpty())
        return;
    if (!HasAxisTypeRow(text)) {
        UIFunction::QVMessageBox(L"不是有效的轴网数据!", L"", kExclamation);
        return;
    }
    CAxisXML probe;
    if (probe.GetTypeOf(text) != CAxisXML::AXISTYPE_LINE) {
        m_bLine = 0;
        m_bArc = 1;
        m_arcPage.LoadArcRecord(text);
        ShowArcPage();
        m_arcPage.RefreshPreviewArc();
    } else {
        m_bLine = 1;
        m_bArc = 0;
        m_linePage.LoadLineRecord(text);
        ShowLinePage();
        m_linePage.RefreshPreview();
    }
}

LRESULT CDlgAxisProperty::OnImportAxisFile(WPARAM, LPARAM)
{
    CFileDialog dialog(TRUE, L".axis", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"轴网文件(*.axis)|*.axis||",
                       nullptr);
    dialog.m_ofn.lpstrTitle = L"导入轴网";
    if (dialog.DoModal() != IDOK)
        return 0;
    CString path = dialog.GetPathName();
    if (path.IsEmpty())
        return 0;
    path = CAxisXMLFile::EnsureExtension(path);
    CString text;
    CAxisXMLFile::Read(path, text);
    LoadAxisText(text);
    UpdateData(FALSE);
    return 1;
}

LRESULT CDlgAxisProperty::OnSelectStoredAxis(WPARAM, LPARAM)
{
    CAxisResourceScope resources;
    CDlgAxisSelect picker;
    if (picker.DoModal() == IDOK) {
        LoadAxisText(picker.GetAxisText());
        UpdateData(FALSE);
    }
    return 1;
}

LRESULT CDlgAxisProperty::OnMeasure(WPARAM wParam, LPARAM lParam)
{
    const int* request = reinterpret_cast<const int*>(wParam);
    auto* value = reinterpret_cast<double*>(lParam);
    BeginEditorCommand();
    if (request[0] == 1)
        MeasureDistanceOfPoints(value);
    else
        MeasureAngleOfLines(value);
    CompleteEditorCommand(TRUE);
    if (acedIsInputPending())
        OnCancel();
    return 0;
}

int CDlgAxisProperty::MeasureDistanceOfPoints(double* value)
{
    *value = 0.0;
    AcGePoint3d first;
    if (QvFun::cad::QvAcedGetPoint(L"\n 起始点:", first) != RTNORM)
        return 0;
    AcGePoint3d second;
    if (QvFun::cad::QvAcedGetPoint(first, L"\n 终止点:", second) != RTNORM)
        return 0;
    *value = first.distanceTo(second);
    return 1;
}

int CDlgAxisProperty::MeasureAngleOfLines(double* value)
{
    const CResbufHolder filter(acutBuildList(RTDXF0, L"line,arc,circle,lwPolyline", 0));
    CGeBorder first;
    CGeBorder second;
    CHighLightManager highlight;
    bool measured = AskStraightOutline(filter.get(), L"\n 起始直线:", first);
    if (measured) {
        highlight.Add(OneId(first.GetAttachObj()));
        measured = AskStraightOutline(filter.get(), L"\n 终止直线:", second);
    }
    if (!measured)
        return 0;
    highlight.Add(OneId(second.GetAttachObj()));
    double angle = first.GetVectorBegin().angleTo(second.GetVectorBegin());
    if (angle > kPi / 2)
        angle = kPi - angle;
    *value = std::fabs(angle);
    return 1;
}

LRESULT CDlgAxisProperty::OnApplyFloors(WPARAM, LPARAM)
{
    CArray<int> checked;
    checked.Add(CWQComponentManager::Instance()->GetCurFloorID());
    CArray<int> chosen;
    WQ_UIFunction::Get_Choose_Floor_Check(L"楼层选择", checked, chosen);
    AddFloorIdUnique(chosen);
    return 1;
}
