#pragma once
// Walks the records of a symbol table in order, skipping erased records
// unless asked. Records added during the walk are reached too.

#include "arx/db/AcDbSymbolTableRecord.h"
#include "arx/db/detail/IdWalk.h"

class AcDbSymbolTable;

class AcDbSymbolTableIterator {
public:
    AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning, bool skipDeleted);
    virtual ~AcDbSymbolTableIterator() = default;

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedRecord = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);

protected:
    AcDbObjectId current() const;

private:
    IdWalk m_walk;
};

// The iterator of one kind of table, answering its own record class.
template <class Record>
class AcDbSymbolTableIteratorOf : public AcDbSymbolTableIterator {
public:
    using AcDbSymbolTableIterator::AcDbSymbolTableIterator;
    using AcDbSymbolTableIterator::getRecord;
    Acad::ErrorStatus getRecord(Record*& record, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedRecord = false) const
    {
        if (done())
            return Acad::eInvalidIndex;
        return acdbOpenObject(record, current(), mode, openErasedRecord);
    }
};

class AcDbBlockTableRecord;
class AcDbLayerTableRecord;
class AcDbLinetypeTableRecord;
class AcDbTextStyleTableRecord;
class AcDbDimStyleTableRecord;
class AcDbRegAppTableRecord;
class AcDbViewportTableRecord;
class AcDbViewTableRecord;
class AcDbUCSTableRecord;
using AcDbBlockTableIterator = AcDbSymbolTableIteratorOf<AcDbBlockTableRecord>;
using AcDbLayerTableIterator = AcDbSymbolTableIteratorOf<AcDbLayerTableRecord>;
using AcDbLinetypeTableIterator = AcDbSymbolTableIteratorOf<AcDbLinetypeTableRecord>;
using AcDbTextStyleTableIterator = AcDbSymbolTableIteratorOf<AcDbTextStyleTableRecord>;
using AcDbDimStyleTableIterator = AcDbSymbolTableIteratorOf<AcDbDimStyleTableRecord>;
using AcDbRegAppTableIterator = AcDbSymbolTableIteratorOf<AcDbRegAppTableRecord>;
using AcDbViewportTableIterator = AcDbSymbolTableIteratorOf<AcDbViewportTableRecord>;
using AcDbViewTableIterator = AcDbSymbolTableIteratorOf<AcDbViewTableRecord>;
using AcDbUCSTableIterator = AcDbSymbolTableIteratorOf<AcDbUCSTableRecord>;
