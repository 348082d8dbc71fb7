#pragma once
// A registered application name of extended data.

#include "arx/db/AcDbSymbolTableRecord.h"

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
    ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord)

public:
    AcDbRegAppTableRecord();
    ~AcDbRegAppTableRecord() override;

protected:
    const wchar_t* recordSubclassName() const override { return L"AcDbRegAppTableRecord"; }
};
