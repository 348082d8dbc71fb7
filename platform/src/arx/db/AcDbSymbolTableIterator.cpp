#include "arx/db/AcDbSymbolTableIterator.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"

namespace {

const std::vector<AcDbObjectId>* recordsOf(AcDbObjectId tableId)
{
    const AcDbSymbolTable* table =
        tableId.isValid() ? AcDbSymbolTable::cast(tableId.database()->objectAt(tableId)) : nullptr;
    return table != nullptr ? &table->recordIds() : nullptr;
}

} // namespace

AcDbSymbolTableIterator::AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning, bool skipDeleted)
    : m_walk(table != nullptr ? table->objectId() : AcDbObjectId(), recordsOf)
{
    start(atBeginning, skipDeleted);
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) { m_walk.start(atBeginning, skipDeleted); }

bool AcDbSymbolTableIterator::done() const { return m_walk.done(); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) { m_walk.step(forward, skipDeleted); }

AcDbObjectId AcDbSymbolTableIterator::current() const { return m_walk.current(); }

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRecord) const
{
    if (done())
        return Acad::eInvalidIndex;
    return acdbOpenObject(record, current(), mode, openErasedRecord);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id)
{
    return m_walk.seek(id) ? Acad::eOk : Acad::eInvalidInput;
}
