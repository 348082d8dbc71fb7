#pragma once
// A dataset whose derived class declares its columns in InitFieldStr.

#include "dataset/NDataModelDataSet.h"

class NDbDataSet : public NDataModelDataSet {
public:
    NDbDataSet();
    ~NDbDataSet() override;

    // Declares the columns; the owner calls it once after construction.
    // Answers the column count.
    virtual int InitFieldStr();
};
