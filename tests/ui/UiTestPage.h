#pragma once
// A page on template 206 that holds an axis table on control 226 and records
// what the table tells it, for the table and dialog tests.

#include "ui/AxisMessages.h"
#include "ui/AxisResources.h"
#include "ui/GridCtrlForAxis.h"

#include "arx/ui/AcUiDialog.h"
#include "arx/ui/AcadFrame.h"
#include "grid/DataSet_Axis.h"
#include "hooks/DialogDriver.h"
#include "mfc/DataExchange.h"

#include <functional>
#include <ostream>
#include <vector>

inline void PrintTo(const CString& text, std::ostream* os) { *os << '"' << text.ToUtf8() << '"'; }

namespace uitest {

// The page's window classes of its custom controls, registered once.
void RegisterControlClasses();

class TablePage : public CAcUiDialog {
public:
    TablePage();

    std::vector<CString> log;
    // Answer to GRIDN_BEFORESETTEXT; a replacement text when not empty.
    LRESULT beforeAnswer = 0;
    CString replacement;
    std::function<void()> afterSet;
    CGridCtrlForAxis table;
    CDataSet_Axis rows;

    // The page's set-up order: face, fixed part, editing, pick lists, bind, first row.
    void SetUp(const CString& face);
    HWND Table() const { return table.m_hWnd; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnBeforeSetText(NMHDR* header, LRESULT* result);
    void OnAfterSetText(NMHDR* header, LRESULT* result);
    LRESULT OnRowChanged(WPARAM change, LPARAM row);
    void OnRightClick(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()
};

// Rows of "xh", spacing, "num", first and last number.
void FillRows(CDataSet_Axis& rows, std::initializer_list<std::vector<const wchar_t*>> cells);
// The rows' fields 0..4, joined by "|", one string per row.
std::vector<CString> RowTexts(CDataSet_Axis& rows);

} // namespace uitest
