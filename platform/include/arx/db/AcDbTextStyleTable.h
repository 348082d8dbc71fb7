#pragma once
// The table of the text styles.

#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/AcDbSymbolTableIterator.h"
#include "arx/db/AcDbTextStyleTableRecord.h"

class AcDbTextStyleTable : public AcDbSymbolTable {
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTable)

public:
    AcDbTextStyleTable();
    ~AcDbTextStyleTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbTextStyleTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const
    {
        return getRecordAs(name, record, mode, openErasedRecord);
    }
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus newIterator(AcDbTextStyleTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

protected:
    bool acceptsRecord(const AcDbSymbolTableRecord* record) const override;
};
