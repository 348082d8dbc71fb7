#pragma once
// Walks the entities of a block in order, skipping erased ones unless
// asked. Entities appended during the walk are reached too.

#include "arx/db/AcDb.h"
#include "arx/db/detail/IdWalk.h"

class AcDbBlockTableRecord;
class AcDbEntity;

class AcDbBlockTableRecordIterator {
public:
    AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* block, bool atBeginning, bool skipDeleted);

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedEntity = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);

private:
    IdWalk m_walk;
};
