#pragma once
// A named view.

#include "arx/db/AcDbSymbolTableRecord.h"

class AcDbViewTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbViewTableRecord)

public:
    AcDbViewTableRecord();
    ~AcDbViewTableRecord() override;

protected:
    const wchar_t* recordSubclassName() const override { return L"AcDbViewTableRecord"; }
};
