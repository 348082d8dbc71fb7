#pragma once
// The thin layer over the dataset table: a right click tells the parent
// (NM_RCLICK) before the table's own handling. The axis tables route their
// messages past it.

#include "virtualgrid/GridCtrlForDataSet.h"

class CArxVirtualGrid : public CGridCtrlForDataSet {
public:
    CArxVirtualGrid();
    ~CArxVirtualGrid() override;

    DECLARE_MESSAGE_MAP()

protected:
    void OnRButtonDown(UINT flags, CPoint point);
};
