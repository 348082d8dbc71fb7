#include "ui/DlgAxisSelect.h"

#include "ui/AxisResources.h"
#include "ui/AxisView.h"

#include "dataset/NDataModelDataSet.h"
#include "project/AccessProject_AxisTable.h"
#include "project/Project_AxisTable.h"

#include "mfc/DataExchange.h"

namespace {

constexpr int kList = 259;
constexpr int kDelete = 257;

CString IdFilter(DWORD_PTR id)
{
    CString filter;
    filter.Format(L"%s=%d", CProject_AxisTable::CFieldInfo::id, static_cast<int>(id));
    return filter;
}

} // namespace

IMPLEMENT_DYNAMIC(CDlgAxisSelect, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgAxisSelect, CAcUiDialog)
ON_BN_CLICKED(kDelete, OnDelete)
ON_LBN_SELCHANGE(kList, OnSelChange)
END_MESSAGE_MAP()

CDlgAxisSelect::CDlgAxisSelect(CWnd* parent) : CAcUiDialog(IDD_AXIS_SELECT, parent) { RegisterAxisResources(); }

CDlgAxisSelect::~CDlgAxisSelect() = default;

void CDlgAxisSelect::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kList, m_list);
    DDX_Control(dx, IDC_AXIS_PREVIEW, m_preview);
}

BOOL CDlgAxisSelect::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    {
        CAccessProject_AxisTable table;
        m_rows.reset(table.GetDataSet());
    }
    if (m_rows) {
        m_rows->AddSortField(CProject_AxisTable::CFieldInfo::id, 1);
        m_rows->Sort();
    }
    FillList();
    if (m_list.GetCount() > 0)
        m_list.SetCurSel(0);
    OnSelChange();
    return TRUE;
}

void CDlgAxisSelect::FillList()
{
    if (!m_rows)
        return;
    for (int row = 1; row <= m_rows->GetRowCount(); ++row) {
        const int id = m_rows->GetAsInteger(CProject_AxisTable::CFieldInfo::id, row);
        const int item = m_list.AddString(m_rows->GetAsString(CProject_AxisTable::CFieldInfo::name, row));
        m_list.SetItemData(item, static_cast<DWORD_PTR>(id));
    }
    UpdateData(FALSE);
}

CString CDlgAxisSelect::RowText(int item)
{
    CString text;
    if (!m_rows)
        return text;
    m_rows->SetFilter(IdFilter(m_list.GetItemData(item)));
    m_rows->DoFilter();
    if (m_rows->GetRowCount() > 0)
        text = m_rows->GetAsString(CProject_AxisTable::CFieldInfo::axisxml, 1);
    m_rows->ResetFilter();
    return text;
}

void CDlgAxisSelect::OnSelChange()
{
    const int item = m_list.GetCurSel();
    if (item == LB_ERR)
        return;
    PreviewAxisText(RowText(item));
}

void CDlgAxisSelect::PreviewAxisText(const CString& text)
{
    if (text.IsEmpty())
        return;
    m_preview.GetDocument()->Reset();
    CAxisView view(&m_preview);
    CAxisXML probe;
    const CAxisXML::AXISTYPE kind = probe.GetTypeOf(text);
    if (kind == CAxisXML::AXISTYPE_LINE) {
        CAxisXML_Line definition;
        definition.LoadFromXML(text);
        view.DrawLineGridPreview(&definition);
    } else if (kind == CAxisXML::AXISTYPE_ARC) {
        CAxisXML_Arc definition;
        definition.LoadFromXML(text);
        view.DrawArcGridPreview(&definition);
    }
    m_preview.Invalidate();
}

void CDlgAxisSelect::OnDelete()
{
    const int item = m_list.GetCurSel();
    if (item == LB_ERR)
        return;
    const DWORD_PTR id = m_list.GetItemData(item);
    m_list.DeleteString(static_cast<UINT>(item));
    if (m_rows) {
        m_rows->SetFilter(IdFilter(id));
        m_rows->DoFilter();
        if (m_rows->GetRowCount() > 0)
            m_rows->DeleteRow(1);
        m_rows->ResetFilter();
    }
    // The preview follows the selection: the grid now selected, or nothing.
    if (item < m_list.GetCount()) {
        m_list.SetCurSel(item);
        PreviewAxisText(RowText(item));
    } else {
        m_preview.GetDocument()->Reset();
        m_preview.Invalidate();
    }
}

void CDlgAxisSelect::OnOK()
{
    if (m_rows) {
        CAccessProject_AxisTable table;
        table.SaveDataSet(m_rows.get());
    }
    const int item = m_list.GetCurSel();
    if (item != LB_ERR)
        m_strAxisText = RowText(item);
    m_rows.reset();
    CAcUiDialog::OnOK();
}

void CDlgAxisSelect::OnCancel()
{
    m_rows.reset();
    CAcUiDialog::OnCancel();
}
