#pragma once
// The virtual table bound to a dataset: column c shows the field named by
// the column's caption, table row r the dataset's row r + 1, and one blank
// row follows the last dataset row.

#include "dataset/NDataModelDataSet.h"
#include "virtualgrid/VirtualGridCtrl.h"

#include "mfc/StringArray.h"

class CGridCtrlForDataSet : public CVirtualGridCtrl {
    DECLARE_DYNCREATE(CGridCtrlForDataSet)
public:
    CGridCtrlForDataSet();
    ~CGridCtrlForDataSet() override;

    virtual void SetDataSet(NDataModelDataSet* dataSet);
    // Columns of the named fields with their captions and widths, then binds.
    virtual void SetDataSet(NDataModelDataSet* dataSet, const CStringArray& names, const CStringArray& captions,
                            const CArray<int>& widths);
    NDataModelDataSet* GetDataSet() const { return m_pDataSet; }

    // Pick-list pairs: the shown text and the stored value.
    virtual void SetListValue(const CString& pairs);
    virtual CString GetListValue(const CString& text);

    CString GetCellText(CGridCell cell) override;
    void SetEditText(CGridCell cell, CString& text) override;

protected:
    // The dataset's text of the column's field at the table row; empty when
    // there is none.
    CString DataSetText(CGridCell cell) const;

    NDataModelDataSet* m_pDataSet = nullptr;
};
