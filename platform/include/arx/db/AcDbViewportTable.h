#pragma once
// The table of the viewport configurations.

#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/AcDbSymbolTableIterator.h"
#include "arx/db/AcDbViewportTableRecord.h"

class AcDbViewportTable : public AcDbSymbolTable {
    ACRX_DECLARE_MEMBERS(AcDbViewportTable)

public:
    AcDbViewportTable();
    ~AcDbViewportTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbViewportTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const
    {
        return getRecordAs(name, record, mode, openErasedRecord);
    }
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus newIterator(AcDbViewportTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

protected:
    bool acceptsRecord(const AcDbSymbolTableRecord* record) const override;
};
