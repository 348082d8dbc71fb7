#pragma once
// A viewport configuration ("*Active" is the current one).

#include "arx/db/AcDbSymbolTableRecord.h"

class AcDbViewportTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord)

public:
    AcDbViewportTableRecord();
    ~AcDbViewportTableRecord() override;

protected:
    const wchar_t* recordSubclassName() const override { return L"AcDbViewportTableRecord"; }
};
