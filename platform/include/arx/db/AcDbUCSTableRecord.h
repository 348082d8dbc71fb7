#pragma once
// A named user coordinate system.

#include "arx/db/AcDbSymbolTableRecord.h"

class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbUCSTableRecord)

public:
    AcDbUCSTableRecord();
    ~AcDbUCSTableRecord() override;

protected:
    const wchar_t* recordSubclassName() const override { return L"AcDbUCSTableRecord"; }
};
