#pragma once
// The table of the dimension styles.

#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/AcDbSymbolTableIterator.h"

class AcDbDimStyleTable : public AcDbSymbolTable {
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTable)

public:
    AcDbDimStyleTable();
    ~AcDbDimStyleTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbDimStyleTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const
    {
        return getRecordAs(name, record, mode, openErasedRecord);
    }
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus newIterator(AcDbDimStyleTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

protected:
    bool acceptsRecord(const AcDbSymbolTableRecord* record) const override;
};
