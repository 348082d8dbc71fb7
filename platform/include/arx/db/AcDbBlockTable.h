#pragma once
// The table of the blocks (model space, paper space, named and anonymous blocks).

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/AcDbSymbolTableIterator.h"

class AcDbBlockTable : public AcDbSymbolTable {
    ACRX_DECLARE_MEMBERS(AcDbBlockTable)

public:
    AcDbBlockTable();
    ~AcDbBlockTable() override;

    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const
    {
        return getRecordAs(name, record, mode, openErasedRecord);
    }
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus newIterator(AcDbBlockTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

protected:
    bool acceptsRecord(const AcDbSymbolTableRecord* record) const override;
};
