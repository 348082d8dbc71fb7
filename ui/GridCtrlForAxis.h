#pragma once
// The axis table of the design pages: the dataset table plus the Enter
// rule (next row, or a new last row copied from the one above), the row
// menu on the right button, and WM_AXISGRID_ROWCHANGED to the page after
// each row change. Its runtime class is that of its base.

#include "ui/AxisGridCtrlForDataSet.h"

class CGridCtrlForAxis : public CAxisGridCtrlForDataSet {
public:
    CGridCtrlForAxis();
    ~CGridCtrlForAxis() override;

    int GridKeyDown(UINT key) override;

    void OnAddRow();
    void OnDeleteRow();
    void OnInsertRow();
    void MoveDownOrAppendRow();
    void AddBlankLine();

    DECLARE_MESSAGE_MAP()

protected:
    void OnRButtonDown(UINT flags, CPoint point);

private:
    void NotifyRowChanged(WPARAM change, LPARAM row);
    // Row k's "num" becomes "1"; false when the row does not exist.
    bool SetUnitCount(NDataModelDataSet& rows, int row);
};
