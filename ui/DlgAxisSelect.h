#pragma once
// The modal picker of the grids stored in the project's axis table: lists
// them by name, previews the selected one, deletes rows (written only on
// "确定") and hands the selected grid's definition text to the frame.

#include "arx/ui/AcUiDialog.h"
#include "mfc/ListBox.h"
#include "vectorview/VectorViewParm.h"

#include <memory>

class NDataModelDataSet;

class CDlgAxisSelect : public CAcUiDialog {
    DECLARE_DYNAMIC(CDlgAxisSelect)
public:
    explicit CDlgAxisSelect(CWnd* parent = nullptr);
    ~CDlgAxisSelect() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CString GetAxisText() const { return m_strAxisText; }
    void FillList();
    void OnSelChange();
    void PreviewAxisText(const CString& text);
    void OnDelete();

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The "axisxml" of the row with the list item's id; empty when none.
    CString RowText(int item);

    CListBox m_list;
    CVectorViewParm m_preview;
    std::unique_ptr<NDataModelDataSet> m_rows;
    CString m_strAxisText;
};
