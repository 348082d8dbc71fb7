#pragma once
// The table of the linetypes.

#include "arx/db/AcDbLinetypeTableRecord.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/AcDbSymbolTableIterator.h"

class AcDbLinetypeTable : public AcDbSymbolTable {
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTable)

public:
    AcDbLinetypeTable();
    ~AcDbLinetypeTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbLinetypeTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const
    {
        return getRecordAs(name, record, mode, openErasedRecord);
    }
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus newIterator(AcDbLinetypeTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

protected:
    bool acceptsRecord(const AcDbSymbolTableRecord* record) const override;
};
