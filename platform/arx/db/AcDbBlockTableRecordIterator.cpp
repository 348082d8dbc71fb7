#include "arx/db/AcDbBlockTableRecordIterator.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"

namespace {

const AcDbBlockTableRecord* blockAt(AcDbObjectId id)
{
    return id.isValid() ? AcDbBlockTableRecord::cast(id.database()->objectAt(id)) : nullptr;
}

} // namespace

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* block, bool atBeginning,
                                                           bool skipDeleted)
    : m_blockId(block != nullptr ? block->objectId() : AcDbObjectId())
{
    start(atBeginning, skipDeleted);
}

int AcDbBlockTableRecordIterator::count() const
{
    const AcDbBlockTableRecord* block = blockAt(m_blockId);
    return block != nullptr ? static_cast<int>(block->entityIds().size()) : 0;
}

AcDbObjectId AcDbBlockTableRecordIterator::at(int index) const
{
    return blockAt(m_blockId)->entityIds()[static_cast<std::size_t>(index)];
}

bool AcDbBlockTableRecordIterator::skippable(int index, bool skipDeleted) const
{
    const AcDbObjectId id = at(index);
    return !id.isValid() || (skipDeleted && id.isErased());
}

void AcDbBlockTableRecordIterator::settle(bool forward, bool skipDeleted)
{
    while (m_index >= 0 && m_index < count() && skippable(m_index, skipDeleted))
        m_index += forward ? 1 : -1;
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted)
{
    m_index = atBeginning ? 0 : count() - 1;
    settle(atBeginning, skipDeleted);
}

bool AcDbBlockTableRecordIterator::done() const { return m_index < 0 || m_index >= count(); }

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted)
{
    if (done())
        return;
    m_index += forward ? 1 : -1;
    settle(forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const
{
    if (done())
        return Acad::eInvalidIndex;
    id = at(m_index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const
{
    if (done())
        return Acad::eInvalidIndex;
    return acdbOpenObject(entity, at(m_index), mode, openErasedEntity);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id)
{
    for (int i = 0; i < count(); ++i) {
        if (at(i) == id) {
            m_index = i;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}
