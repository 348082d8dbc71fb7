#pragma once
// The table of the registered applications of extended data.

#include "arx/db/AcDbRegAppTableRecord.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/AcDbSymbolTableIterator.h"

class AcDbRegAppTable : public AcDbSymbolTable {
    ACRX_DECLARE_MEMBERS(AcDbRegAppTable)

public:
    AcDbRegAppTable();
    ~AcDbRegAppTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbRegAppTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const
    {
        return getRecordAs(name, record, mode, openErasedRecord);
    }
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus newIterator(AcDbRegAppTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

protected:
    bool acceptsRecord(const AcDbSymbolTableRecord* record) const override;
};
