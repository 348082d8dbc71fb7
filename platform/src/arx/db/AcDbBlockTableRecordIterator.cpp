#include "arx/db/AcDbBlockTableRecordIterator.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"

namespace {

const std::vector<AcDbObjectId>* entitiesOf(AcDbObjectId blockId)
{
    const AcDbBlockTableRecord* block =
        blockId.isValid() ? AcDbBlockTableRecord::cast(blockId.database()->objectAt(blockId)) : nullptr;
    return block != nullptr ? &block->entityIds() : nullptr;
}

} // namespace

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* block, bool atBeginning,
                                                           bool skipDeleted)
    : m_walk(block != nullptr ? block->objectId() : AcDbObjectId(), entitiesOf)
{
    start(atBeginning, skipDeleted);
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) { m_walk.start(atBeginning, skipDeleted); }

bool AcDbBlockTableRecordIterator::done() const { return m_walk.done(); }

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) { m_walk.step(forward, skipDeleted); }

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const
{
    if (done())
        return Acad::eInvalidIndex;
    id = m_walk.current();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const
{
    if (done())
        return Acad::eInvalidIndex;
    return acdbOpenObject(entity, m_walk.current(), mode, openErasedEntity);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id)
{
    return m_walk.seek(id) ? Acad::eOk : Acad::eInvalidInput;
}
