#pragma once
// The table of the named coordinate systems.

#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/AcDbSymbolTableIterator.h"
#include "arx/db/AcDbUCSTableRecord.h"

class AcDbUCSTable : public AcDbSymbolTable {
    ACRX_DECLARE_MEMBERS(AcDbUCSTable)

public:
    AcDbUCSTable();
    ~AcDbUCSTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbUCSTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const
    {
        return getRecordAs(name, record, mode, openErasedRecord);
    }
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus newIterator(AcDbUCSTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

protected:
    bool acceptsRecord(const AcDbSymbolTableRecord* record) const override;
};
