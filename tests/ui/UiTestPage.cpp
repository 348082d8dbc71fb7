#include "UiTestPage.h"

#include "base/QvCommon.h"
#include "logicdata/GridFaceManager.h"

namespace uitest {

void RegisterControlClasses()
{
    RegisterAxisResources();
    for (const wchar_t* name : {L"CGridCtrl", L"CVectorView"}) {
        WNDCLASSW wndClass;
        if (GetClassInfoW(nullptr, name, &wndClass))
            continue;
        wndClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wndClass.lpfnWndProc = DefWindowProcW;
        wndClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wndClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_WINDOW));
        wndClass.lpszClassName = name;
        RegisterClassW(&wndClass);
    }
}

BEGIN_MESSAGE_MAP(TablePage, CAcUiDialog)
ON_NOTIFY(GRIDN_BEFORESETTEXT, IDC_AXIS_TABLE, OnBeforeSetText)
ON_NOTIFY(GRIDN_AFTERSETTEXT, IDC_AXIS_TABLE, OnAfterSetText)
ON_MESSAGE(WM_AXISGRID_ROWCHANGED, OnRowChanged)
ON_NOTIFY(NM_RCLICK, IDC_AXIS_TABLE, OnRightClick)
END_MESSAGE_MAP()

TablePage::TablePage() : CAcUiDialog(IDD_AXIS_LINE_PAGE) { rows.InitFieldStr(); }

void TablePage::SetUp(const CString& face)
{
    table.LoadGridStyleXml(face);
    table.SetFixedCount(1);
    table.SetAllowEdit(1);
    table.SetAlwaysSelected(1);
    for (int column : {1, 2}) {
        if (CGridColumn* c = table.GetColumn(column)) {
            c->SetEditStyle(CGridColumn::kEditPickList);
            CStringArray items;
            qvcommon::Split(column == 1 ? L"1800/2100" : L"1/2", L"/", items);
            c->SetPickList(items);
        }
    }
    table.SetDataSet(&rows);
    table.SetRow(0);
}

void TablePage::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_AXIS_TABLE, table);
}

void TablePage::OnBeforeSetText(NMHDR* header, LRESULT* result)
{
    auto* record = reinterpret_cast<GRIDNOTIFY*>(header);
    CString line;
    line.Format(L"before %d,%d %s editable=%d", record->column, record->row, record->text.GetString(),
                record->editable);
    log.push_back(line);
    if (!replacement.IsEmpty())
        record->text = replacement;
    *result = beforeAnswer;
}

void TablePage::OnAfterSetText(NMHDR* header, LRESULT*)
{
    auto* record = reinterpret_cast<GRIDNOTIFY*>(header);
    CString line;
    line.Format(L"after %d,%d %s", record->column, record->row, record->text.GetString());
    log.push_back(line);
    if (afterSet)
        afterSet();
}

LRESULT TablePage::OnRowChanged(WPARAM change, LPARAM row)
{
    CString line;
    line.Format(L"rowchanged %d %d", static_cast<int>(change), static_cast<int>(row));
    log.push_back(line);
    return 0;
}

void TablePage::OnRightClick(NMHDR* header, LRESULT*)
{
    const auto* record = reinterpret_cast<const GRIDNOTIFY*>(header);
    CString line;
    line.Format(L"rclick %d,%d", record->column, record->row);
    log.push_back(line);
}

void FillRows(CDataSet_Axis& rows, std::initializer_list<std::vector<const wchar_t*>> cells)
{
    for (const auto& row : cells) {
        const int r = rows.InsertRow(0);
        const wchar_t* fields[] = {L"xh", L"axisjj", L"num", L"qsaxis", L"zzaxis"};
        for (std::size_t f = 0; f < row.size() && f < 5; ++f)
            rows.SetAsString(CString(fields[f]), r, row[f]);
    }
}

std::vector<CString> RowTexts(CDataSet_Axis& rows)
{
    std::vector<CString> texts;
    for (int r = 1; r <= rows.GetRowCount(); ++r) {
        CString text;
        for (int f = 0; f < 5; ++f)
            text += (f > 0 ? L"|" : L"") + rows.GetAsString(f, r);
        texts.push_back(text);
    }
    return texts;
}

} // namespace uitest
