#pragma once
// The table of the named views.

#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/AcDbSymbolTableIterator.h"
#include "arx/db/AcDbViewTableRecord.h"

class AcDbViewTable : public AcDbSymbolTable {
    ACRX_DECLARE_MEMBERS(AcDbViewTable)

public:
    AcDbViewTable();
    ~AcDbViewTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbViewTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const
    {
        return getRecordAs(name, record, mode, openErasedRecord);
    }
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus newIterator(AcDbViewTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

protected:
    bool acceptsRecord(const AcDbSymbolTableRecord* record) const override;
};
