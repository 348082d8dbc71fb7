#pragma once
// One page of a grid definition: the rows from which one side's axes are made.

#include "dataset/NDbDataSet.h"

class CDataSet_Axis : public NDbDataSet {
public:
    CDataSet_Axis();
    ~CDataSet_Axis() override;

    // "xh", "axisjj", "num", "qsaxis", "zzaxis", "angle", "radiusjs"; answers 7.
    int InitFieldStr() override;

    // Replaces the rows by copies of the source's rows, cell by cell by column
    // number. Assigning a page to itself keeps its rows.
    void operator=(const CDataSet_Axis& source);
};
